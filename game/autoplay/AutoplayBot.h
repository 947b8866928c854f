#pragma once
// The built-in player. It sees what a person at the screen sees (the walls part by part,
// the tanks and the way they face, the bullets, the bonus) and steers the player's tank
// only through the stick's axes and the two fire buttons. It uses no randomness: a seed
// replays it exactly.
//
// Each frame, in this order: it answers a bullet about to hit it (shoots it down or steps
// out of its way), fires at an enemy it can hit from where it stands, and otherwise drives
// to the best place of the moment: a spot from which to shoot the enemy that matters most
// (those near the base or with a line of fire on it first), a bonus when the way is short
// and safe, or its guard post beside the base. It never fires a bullet that could reach
// its own base.

#include <optional>

#include "game/Game.h"
#include "game/autoplay/BotFieldView.h"
#include "game/autoplay/GoalChooser.h"
#include "game/autoplay/LaneCache.h"
#include "game/autoplay/RoutePlanner.h"
#include "game/autoplay/TankMotion.h"

namespace engine {
class World;
}

namespace game {

class AutoplayBot : public Autoplay {
public:
    struct Incoming {
        Direction from = None;     // the side of the tank it comes from
        float seconds = 0;         // until it hits
        bool meetsMyShot = false;  // a bullet of ours fired that way would meet it
        float crossAt = 0;         // its line, across its heading
    };

    explicit AutoplayBot(engine::World& world);
    void fill(engine::InputFrame& input) override;

    // Whether a bullet fired now from the tank along `d` could fly on to the base or its
    // walls: only when an enemy close ahead is sure to stop it first is such a shot made,
    // and never with a second bullet to follow.
    static bool EndangersBase(const BotFieldView& view, Direction d, bool secondBullet);
    // The enemy bullet that will hit the tank first if it stays, within `seconds`; with
    // `shift`, as if the tank stood that far off.
    static std::optional<Incoming> IncomingBullet(const BotFieldView& view, float seconds,
                                                  engine::Vec2 shift = {});

private:
    struct Act {
        Direction steer = None;
        bool fire = false;
    };
    Act Decide(const BotFieldView& view);
    Act Safeguard(const BotFieldView& view, const Act& act);
    std::optional<Act> DefendBase(const BotFieldView& view);
    std::optional<Act> ShootNow(const BotFieldView& view);
    Act Drive(const BotFieldView& view);
    bool WeaponReady(const BotFieldView& view) const;
    Act FireOrTurn(const BotFieldView& view, Direction d);
    Direction AvoidGettingStuck(Direction wanted, const BotFieldView& view);
    void Apply(const BotFieldView& view, const Act& act, engine::InputFrame& input);

    engine::World& world_;
    LevelLookup level_;
    RoutePlanner plan_;
    LaneCache lanes_;
    // This frame's view and the last one's, taking turns, their lists keeping their room.
    BotFieldView views_[2];
    int now_ = 0;
    bool seenBefore_ = false;
    std::vector<TankMotion::Flight> flights_;  // this frame's enemy bullets
    std::optional<GoalChooser::Goal> goal_;
    bool pressedFirst_ = false;      // the last press was Fire1: the next is Fire2
    double lastShot_ = -1;           // game time of the last press that fired
    double secondQueuedUntil_ = -1;  // a second bullet leaves before then
    engine::Vec2 lastAt_;
    int stuckFrames_ = 0;
    int detourFrames_ = 0;
    Direction detour_ = None;
    bool detourLeft_ = false;
};

}  // namespace game
