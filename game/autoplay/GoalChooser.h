#pragma once
// Where the built-in player drives next: to a spot from which it can shoot an enemy (the
// ones that threaten the base first, those up by the spawn points last), to a bonus when
// the way is short and safe, or to its guard post beside the base. Every choice is scored
// in steps of one cell: the way there with its dangers, the bricks to shoot through, less
// what the target is worth.

#include <optional>

#include "game/autoplay/BotFieldView.h"
#include "game/autoplay/LaneCache.h"
#include "game/autoplay/RoutePlanner.h"

namespace game {

class GoalChooser {
public:
    struct Goal {
        enum Kind { Hunt, Bonus, Guard };
        Kind kind = Guard;
        Cell anchor;
        Direction facing = Up;         // the way to face there
        bool digThere = false;         // bricks stand between it and the target: shoot them away
        int score = 0;                 // lower is better
        const void* target = nullptr;  // the enemy hunted
    };

    // The guard posts: the cell from which enemies attack the base, which they cannot take
    // while the player's tank stands on it, and the places right above the base, from which
    // the tank shoots down what comes down an open line onto it.
    static constexpr Cell kAttackCell{8, 1};
    static Goal GuardPost(const BotFieldView& view, const RoutePlanner& plan, LaneCache& lanes);

    // How much an enemy threatens the base: 0 for none.
    static int BasePressure(const BotFieldView& view, const TankSight& enemy);
    static int BasePressure(const BotFieldView& view, const TankSight& enemy, LaneCache& lanes);
    // The best goal now; the goal of the last frame (its place, or the enemy it hunted) is
    // held unless another is clearly better. `lanes` has looked at the view's walls.
    static Goal Choose(const BotFieldView& view, const RoutePlanner& plan, const Goal* last);
    static Goal Choose(const BotFieldView& view, const RoutePlanner& plan, const Goal* last,
                       LaneCache& lanes);

private:
    static void HuntFrom(const BotFieldView& view, const RoutePlanner& plan, const TankSight& enemy,
                         int value, const Goal* last, LaneCache& lanes, Goal& best);
};

}  // namespace game
