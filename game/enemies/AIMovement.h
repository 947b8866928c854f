#pragma once
// The movement brain of one enemy tank: random wandering, then hunting the player, then
// the base, over weight maps; its one bullet and its firing cycle; its armour picture.

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "engine/object/Routine.h"
#include "game/combat/Shieldable.h"
#include "game/world/Grid.h"

namespace engine {
class Object;
struct Template;
}  // namespace engine

namespace game {

class SpriteSheet;

enum class states : int { random = 0, targetPlayer = 1, targetBase = 2 };

class AIMovement final : public engine::Component, public Shieldable {
public:
    // The cell next to the base from which a tank fires at it, and the point two rows above.
    static constexpr int kBaseAttackX = 8, kBaseAttackY = 1;

    float speedAI = 32;  // moves 4 x speedAI world units per second
    states AIState = states::random;
    int changeState = 0;  // unproductive turns, and random steps
    engine::Ref<engine::Object> player;
    int tX = 0, tY = 0;  // the player's cell when hunting it
    int startPosX = 0, startPosY = 0;
    engine::Object* AISprite = nullptr;          // the picture: facing
    engine::Component* visualisation = nullptr;  // the picture's tread animation
    bool invul = true;                           // hits are ignored
    bool check = false;                          // show the weight-map overlay
    const engine::Template* asdf = nullptr;      // the overlay marker

    // Wandering and firing.
    std::string forRandom;  // "top", "right", "bot" or "left"; none before the first draw
    int randomCounter = 4;
    float randFloat = 0;
    engine::Object* gun = nullptr;  // the muzzle
    const engine::Template* bulletPrefab = nullptr;
    engine::Ref<engine::Object> bulletInUse;
    bool permissionFire = true;

    void onCreate() override;

    // Pathing.
    engine::Routine waitTillStart();
    void StatesStart();
    engine::Routine TargetPlayer();
    engine::Routine TargetBase();
    engine::Routine SetWeight(int startX, int startY, int targetX, int targetY);
    engine::Routine MoveAI(int myPosX, int myPosY);  // on `weights_`, built just before
    engine::Routine MoveAI(Grid weightMap, int myPosX, int myPosY);  // on a map of its own

    // Wandering.
    void randomInt();
    void RandomMovement();
    engine::Routine MoveRandom(bool permission, engine::Vec3 Move, int lastPosX, int lastPosY);
    engine::Routine WaitTillChange(bool permission, engine::Vec3 Move, int lastPosX, int lastPosY);
    engine::Routine WaitTillRandomMove();

    // Firing and armour.
    void InitializeBullet();
    engine::Routine WaitNDFire();
    void Fire();
    void ChangeColor();  // shows the armour left
    engine::Routine InvulEnemy();

    // The facing angle of the picture: 0 up, 90 right, 180 down, 270 left.
    void Face(int angle);
    int Facing() const;

    bool IsShielded() const override { return invul; }

private:
    engine::Vec3 position() const;
    void ShowWeights(const Grid& weights);
    void ClearWeights();
    void HandOverToTargets(int fromX, int fromY);
    void SetEngineSound(bool on);
    void SetTreads(bool on);

    Grid weights_;  // the weight map of the move under way, its storage kept for the next
};

}  // namespace game
