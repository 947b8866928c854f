#pragma once
// The body of an enemy tank: its footprint in the level grid, hits from the player's
// bullets, the bonus-carrier marking and its drop, and its death.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Routine.h"
#include "game/world/BonusTypes.h"

namespace engine {
class Animator;
class Object;
struct Template;
}  // namespace engine

namespace game {

class AIMovement;

class AITrigger final : public engine::Component {
public:
    AITrigger();
    int tankLevel = 1;                        // the kind, 1..4
    int health = 1;                           // hits still needed
    int thisX = 0, thisY = 0;                 // the anchor of the footprint written into the grid
    const engine::Template* blow = nullptr;   // the explosion
    const engine::Template* Score = nullptr;  // the score popup
    bool giveScore = true;
    bool bonus = false;
    bool dead = false;
    engine::Object* AISprite = nullptr;
    engine::Animator* childAnimator = nullptr;  // carries "BonusSpawn"

    void bonusOn();          // makes the tank a bonus carrier
    void DieAI(Types type);  // the destroy-all bonus

    engine::Routine TurnOnBlink();
    engine::Routine boolOn();
    engine::Routine boolOff();
    engine::Routine Die();
    engine::Routine AISpriteDisable();
    engine::Routine ClearFromArray();
    engine::Routine ClearAllMapFromAI();

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onContactBegin(engine::Object& other) override;

private:
    AIMovement* movement() const;
    void FollowPosition();
    void ShowScore(engine::Vec3 at);
    void Explode(engine::Vec3 at);
    void WipeEnemyCodesSoon();

    engine::RoutineRef wiper_;  // ClearAllMapFromAI, started once, called once per wipe
};

}  // namespace game
