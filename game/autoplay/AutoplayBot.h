#pragma once
// The built-in player: it reads the level grid and where the tanks are, and steers the
// player's tank only through the input a person gives, the stick's axes and the fire
// button. It hunts the enemies, shoots the bricks in its way, and goes back to defend the
// base when an enemy comes near it. It uses no randomness: a seed replays it exactly.

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "game/Game.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class Grid;

class AutoplayBot : public Autoplay {
public:
    enum Direction { Up = 0, Right = 1, Down = 2, Left = 3, None = 4 };
    struct Cell {
        int x = 0, y = 0;
        bool operator==(const Cell&) const = default;
    };

    explicit AutoplayBot(engine::World& world);
    void fill(engine::InputFrame& input) override;

    // Whether a bullet fired from a tank anchored at `from` towards `d` meets one of the
    // enemy tanks anchored at `targets` first. Bricks count as shot through; steel, the
    // base and its walls stop the line (the bot never fires at its own base).
    static bool HitsEnemy(const Grid& map, Cell from, Direction d,
                          const std::vector<Cell>& targets);
    // Whether a bullet fired that way stops at a wall or leaves the field before it could
    // reach the base or its walls.
    static bool SafeToFire(const Grid& map, Cell from, Direction d);
    // The first step of the cheapest way to an anchor from which one of `targets` can be
    // shot, or to `guard` when there are no targets; None when there is no way.
    static Direction NextStep(const Grid& map, Cell from, const std::vector<Cell>& targets,
                              std::optional<Cell> guard);

private:
    void Steer(engine::InputFrame& input, Direction d);
    void PressFire(engine::InputFrame& input, Direction d);
    // Turns towards `d`, or, when the tank already faces it, stands and fires.
    void Shoot(engine::InputFrame& input, Direction d, Direction facing);
    static Direction FacingOf(const engine::Object& player);
    std::vector<Cell> EnemyAnchors(bool nearBaseOnly) const;
    // The anchor at which the tank would pick up a bonus lying on the field, if there is one.
    std::optional<Cell> BonusOnField() const;
    // The side from which an enemy bullet is coming at the tank standing at `tank`, if any.
    Direction IncomingBullet(engine::Vec3 tank) const;
    Direction AvoidGettingStuck(Direction wanted, float x, float y);

    engine::World& world_;
    Direction lastDirection_ = None;  // pressed in the previous frame
    Direction direction_ = None;      // pressed in this frame
    bool firedLastFrame_ = false;
    float lastX_ = 0, lastY_ = 0;
    int stuckFrames_ = 0;
    int detourFrames_ = 0;
    Direction detour_ = None;
    bool detourLeft_ = false;
};

}  // namespace game
