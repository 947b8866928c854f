#pragma once
// Where a bullet goes: it is followed from its start through the wall parts it would touch,
// the base, the field's border and the tanks, which move on as the bullet flies. A bullet
// is 8 units square; it stops at the first part, tank or border it overlaps.

#include <array>
#include <vector>

#include "game/autoplay/BotFieldView.h"

namespace game {

struct ShotEnd {
    enum What { Border, Brick, Steel, BaseWall, Base, Tank };
    What what = Border;
    float distance = 0;  // from the start to where it stops
    int tank = -1;       // which of the tanks given it hits
    Cell cell;           // the wall cell it hits
};

// The base's own box (the eagle), which a bullet ends at.
constexpr engine::Rect kBaseBox{384, 0, 64, 64};

// Where a tank's bullet starts: `reach` units ahead of its centre (32 for the player's
// barrel, 30 for an enemy's).
inline engine::Vec2 MuzzleOf(const TankSight& tank, Direction d, float reach) {
    return tank.centre() + Along(d) * reach;
}

// The bullet from `start` along `d`. `tanks` (may be empty) are the tanks it can hit, each
// moving on at its speed while the bullet flies at `speed`; shielded ones let it pass.
ShotEnd TraceShot(const BotFieldView& view, engine::Vec2 start, Direction d,
                  const std::vector<TankSight>& tanks = {}, float speed = 480);

// Whether that bullet can meet any of `tanks` at all: when it cannot, it ends where it
// would end without them.
bool MayHitTank(engine::Vec2 start, Direction d, const std::vector<TankSight>& tanks,
                float speed = 480);

// The same with the wall parts given apart from the view (a copy with some parts shot away).
ShotEnd TraceShotThrough(const BotFieldView& view, const WallParts& parts, engine::Vec2 start,
                         Direction d, const std::vector<TankSight>& tanks = {}, float speed = 480);

// How many shots it takes to open a lane. Bullets are fired from `start` along `d`, the
// bricks they meet shot away part by part, up to `maxShots` bullets.
struct LaneOpening {
    // [k]: bullets fired before one gets k cells far; -1 if none can.
    std::array<int, cells::kLevelSize + 1> shots;
    ShotEnd::What stop = ShotEnd::Border;  // what the last bullet ends at
    int shotsToStop = 0;                   // bullets fired before one reaches it
};
LaneOpening OpenLane(const BotFieldView& view, engine::Vec2 start, Direction d, int maxShots);

// The strip a bullet sweeps from `start` to where it ends, as a rectangle.
engine::Rect LaneOf(engine::Vec2 start, Direction d, float length);

}  // namespace game
