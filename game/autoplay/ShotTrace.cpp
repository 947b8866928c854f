#include "game/autoplay/ShotTrace.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "game/world/Cells.h"

namespace game {

namespace {

constexpr float kHalf = 4;          // half a bullet
constexpr float kStep = 8;          // how far the trace looks on at a time for tanks
constexpr float kPart = 16;         // a wall part is a quarter of a cell
constexpr float kLookAhead = 0.6f;  // tanks are not foreseen further than this, in seconds

engine::Rect BulletBox(engine::Vec2 c) {
    return {c.x - kHalf, c.y - kHalf, 2 * kHalf, 2 * kHalf};
}

int CellIndex(float units) {
    return FloorOf(units / kCellUnits);
}

// The bullet's way in its own terms: `along` grows in the direction of flight, `across` is
// the other axis.
struct Lane {
    Direction d;
    float along, across;  // the bullet's centre
    bool vertical() const { return d == Up || d == Down; }
    bool growing() const { return d == Up || d == Right; }
    bool AcrossOverlaps(float low, float high) const {
        return across + kHalf > low && across - kHalf < high;
    }
};

Lane LaneFrom(engine::Vec2 start, Direction d) {
    const bool vertical = d == Up || d == Down;
    const float sign = d == Up || d == Right ? 1.f : -1.f;
    return {d, sign * (vertical ? start.y : start.x), vertical ? start.x : start.y};
}

// The lines of parts a bullet's strip covers (columns for a bullet flying up or down, rows
// for one flying across): at most two, as a bullet is narrower than a part. Bit i of a line
// is its part i along the field's axis. A trace reads nothing of the walls but these.
struct Strip {
    int first = 0, last = -1;
    std::array<uint64_t, 2> lines{};
    bool stands(int line, int along) const { return (lines[size_t(line - first)] >> along) & 1; }
    // The part (px, py) is shot away; one outside the strip does not matter to it.
    void takeAway(const Lane& lane, int px, int py) {
        const int line = lane.vertical() ? px : py, along = lane.vertical() ? py : px;
        if (line < first || line > last || along < 0 || along >= 64) return;
        lines[size_t(line - first)] &= ~(uint64_t{1} << along);
    }
};

Strip StripOf(const WallParts& parts, const Lane& lane) {
    Strip strip;
    strip.first = FloorOf((lane.across - kHalf) / kPart);
    strip.last = FloorOf((lane.across + kHalf - 0.001f) / kPart);
    for (int j = strip.first; j <= strip.last; ++j)
        strip.lines[size_t(j - strip.first)] = lane.vertical() ? parts.column(j) : parts.row(j);
    return strip;
}

// The first wall part the bullet meets: the nearest part ahead in any line of its strip,
// and of the lines with a part there the lowest.
bool HitsWall(const BotFieldView& view, const Strip& strip, const Lane& lane, float limit,
              ShotEnd& end) {
    uint64_t standing = 0;
    for (int j = strip.first; j <= strip.last; ++j)
        standing |= strip.lines[size_t(j - strip.first)];
    // Parts along the way are counted in the direction of flight (negated when it falls):
    // part row i on that axis is part row -i - 1 on the field's axis when falling.
    const int first = FloorOf((lane.along - kHalf) / kPart);
    int along = -1;  // on the field's axis
    if (lane.growing()) {
        const int from = std::max(first, 0);
        const uint64_t ahead = from >= 64 ? 0 : standing & (~uint64_t{0} << from);
        if (ahead) along = std::countr_zero(ahead);
    } else {
        const int from = -first - 1;  // the highest part row it can still meet
        const uint64_t ahead = from < 0     ? 0
                               : from >= 63 ? standing
                                            : standing & ((uint64_t{1} << (from + 1)) - 1);
        if (ahead) along = 63 - std::countl_zero(ahead);
    }
    if (along < 0) return false;
    const int i = lane.growing() ? along : -along - 1;
    const float distance = std::max(0.f, kPart * float(i) - (lane.along + kHalf)) + 0.5f;
    if (distance > limit) return false;
    for (int j = strip.first; j <= strip.last; ++j) {
        if (j < 0 || !strip.stands(j, along)) continue;
        const int px = lane.vertical() ? j : along, py = lane.vertical() ? along : j;
        const int x = px >> 1, y = py >> 1;
        const int code = view.code(x, y);
        end.what = view.steelParts(x, y)      ? ShotEnd::Steel
                   : code == cells::kBaseWall ? ShotEnd::BaseWall
                                              : ShotEnd::Brick;
        end.cell = {x, y};
        end.distance = distance;
        return true;
    }
    return false;
}

// A tank crossing the bullet's way counts only where it is hit squarely: it stops a
// moment at every cell, which the forecast does not know.
engine::Rect Foreseen(const TankSight& tank, bool vertical, float t) {
    constexpr float kMargin = 8;
    engine::Rect moved = tank.box();
    moved.x += tank.velocity.x * t;
    moved.y += tank.velocity.y * t;
    if (vertical && tank.velocity.x != 0) moved.x += kMargin, moved.w -= 2 * kMargin;
    if (!vertical && tank.velocity.y != 0) moved.y += kMargin, moved.h -= 2 * kMargin;
    return moved;
}

// The tanks that can cross the bullet's line at all while it is foreseen, a bit each (those
// after the 64th always count): a tank moves steadily, so where it stands at the start and
// at the end of the foresight bound it.
uint64_t TanksCrossing(const std::vector<TankSight>& tanks, const Lane& lane) {
    uint64_t crossing = 0;
    const bool vertical = lane.vertical();
    for (size_t i = 0; i < tanks.size() && i < 64; ++i) {
        const engine::Rect first = Foreseen(tanks[i], vertical, 0);
        const engine::Rect last = Foreseen(tanks[i], vertical, kLookAhead);
        const float low = std::min(vertical ? first.x : first.y, vertical ? last.x : last.y);
        const float high =
            std::max(vertical ? first.xMax() : first.yMax(), vertical ? last.xMax() : last.yMax());
        // A unit of room either side: the rounding of a time in between stays within it.
        if (!tanks[i].shielded && lane.AcrossOverlaps(low - 1, high + 1))
            crossing |= uint64_t{1} << i;
    }
    return crossing;
}

bool Crosses(uint64_t crossing, size_t i) {
    return i >= 64 || ((crossing >> i) & 1);
}

// How far along the bullet's way (in the lane's terms) the tanks it can meet reach at all
// while they are foreseen, bound as in TanksCrossing by where they stand at the start and at
// the end of the foresight, with a unit of room either side.
struct AlongReach {
    float low = 0, high = 0;
    bool any = false;
};
AlongReach TanksAlong(const std::vector<TankSight>& tanks, uint64_t crossing, const Lane& lane) {
    AlongReach reach;
    const bool vertical = lane.vertical();
    for (size_t i = 0; i < tanks.size(); ++i) {
        if (!Crosses(crossing, i) || tanks[i].shielded) continue;
        const engine::Rect first = Foreseen(tanks[i], vertical, 0);
        const engine::Rect last = Foreseen(tanks[i], vertical, kLookAhead);
        float low = std::min(vertical ? first.y : first.x, vertical ? last.y : last.x) - 1;
        float high =
            std::max(vertical ? first.yMax() : first.xMax(), vertical ? last.yMax() : last.xMax()) +
            1;
        if (!lane.growing()) std::swap(low, high), low = -low, high = -high;
        reach.low = reach.any ? std::min(reach.low, low) : low;
        reach.high = reach.any ? std::max(reach.high, high) : high;
        reach.any = true;
    }
    return reach;
}

bool HitsTank(const std::vector<TankSight>& tanks, uint64_t crossing, const engine::Rect& box,
              Direction d, float seconds, ShotEnd& end) {
    const float t = std::min(seconds, kLookAhead);
    const bool vertical = d == Up || d == Down;
    for (size_t i = 0; i < tanks.size(); ++i) {
        if (!Crosses(crossing, i) || tanks[i].shielded ||
            !Foreseen(tanks[i], vertical, t).overlaps(box))
            continue;
        end.what = ShotEnd::Tank;
        end.tank = static_cast<int>(i);
        return true;
    }
    return false;
}

// The bullet's way through the walls of its strip, the base, the border and the tanks.
ShotEnd TraceStrip(const BotFieldView& view, const Strip& strip, engine::Vec2 start, Direction d,
                   const std::vector<TankSight>& tanks, float speed) {
    ShotEnd end;
    if (d == None) return end;
    const Lane lane = LaneFrom(start, d);
    // The border: the bullet leaves the field.
    end.what = ShotEnd::Border;
    end.distance = lane.growing() ? std::max(0.f, kFieldUnits - (lane.along + kHalf)) + 0.5f
                                  : std::max(0.f, -lane.along - kHalf) + 0.5f;
    if (lane.across - kHalf < 0 || lane.across + kHalf > kFieldUnits) end.distance = 0;
    // The base.
    const bool baseAcross = lane.vertical() ? lane.AcrossOverlaps(kBaseBox.x, kBaseBox.xMax())
                                            : lane.AcrossOverlaps(kBaseBox.y, kBaseBox.yMax());
    if (baseAcross) {
        float low = lane.vertical() ? kBaseBox.y : kBaseBox.x;
        float high = lane.vertical() ? kBaseBox.yMax() : kBaseBox.xMax();
        if (!lane.growing()) std::swap(low, high), low = -low, high = -high;
        if (high > lane.along - kHalf) {
            const float distance = std::max(0.f, low - (lane.along + kHalf)) + 0.5f;
            if (distance < end.distance) end.what = ShotEnd::Base, end.distance = distance;
        }
    }
    ShotEnd wall;
    if (HitsWall(view, strip, lane, end.distance, wall) && wall.distance <= end.distance)
        end = wall;
    // Tanks, foreseen as they move while the bullet flies.
    // The foresight runs forwards in time only with a bullet that flies.
    const uint64_t crossing = speed > 0 ? TanksCrossing(tanks, lane) : ~uint64_t{0};
    if (!tanks.empty() && (crossing != 0 || tanks.size() > 64)) {
        // A bullet that flies forwards in time meets a tank only where one can be: the
        // steps before are passed over, and after them none can hit.
        const AlongReach reach = speed > 0 ? TanksAlong(tanks, crossing, lane) : AlongReach{};
        const float sign = lane.growing() ? 1.f : -1.f;
        const engine::Vec2 step = Along(d) * kStep;
        engine::Vec2 at = start;
        for (float travelled = 0; travelled < end.distance; travelled += kStep, at += step) {
            if (speed > 0) {
                const float centre = sign * (lane.vertical() ? at.y : at.x);
                if (!reach.any || centre - kHalf >= reach.high) break;
                if (centre + kHalf <= reach.low) continue;
            }
            ShotEnd hit;
            if (HitsTank(tanks, crossing, BulletBox(at), d, travelled / speed, hit)) {
                hit.distance = travelled;
                return hit;
            }
        }
    }
    return end;
}

}  // namespace

bool MayHitTank(engine::Vec2 start, Direction d, const std::vector<TankSight>& tanks, float speed) {
    if (d == None || tanks.empty()) return false;
    if (speed <= 0 || tanks.size() > 64) return true;
    return TanksCrossing(tanks, LaneFrom(start, d)) != 0;
}

ShotEnd TraceShot(const BotFieldView& view, engine::Vec2 start, Direction d,
                  const std::vector<TankSight>& tanks, float speed) {
    return TraceShotThrough(view, view.partsMap(), start, d, tanks, speed);
}

ShotEnd TraceShotThrough(const BotFieldView& view, const WallParts& parts, engine::Vec2 start,
                         Direction d, const std::vector<TankSight>& tanks, float speed) {
    if (d == None) return ShotEnd{};
    return TraceStrip(view, StripOf(parts, LaneFrom(start, d)), start, d, tanks, speed);
}

LaneOpening OpenLane(const BotFieldView& view, engine::Vec2 start, Direction d, int maxShots) {
    constexpr int kCells = cells::kLevelSize;
    LaneOpening lane;
    auto& shots = lane.shots;
    shots.fill(-1);
    // The parts shot away are taken from the strip alone: a trace reads no other part.
    const Lane way = LaneFrom(start, d);
    Strip strip = StripOf(view.partsMap(), way);
    int fired = 0;
    int reached = 0;  // cells known so far
    while (true) {
        const ShotEnd end = TraceStrip(view, strip, start, d, {}, 480);
        const int far = std::min(kCells, static_cast<int>(end.distance / kCellUnits));
        for (; reached <= far; ++reached)
            shots[size_t(reached)] = fired;
        lane.stop = end.what;
        lane.shotsToStop = fired;
        if (end.what != ShotEnd::Brick || fired >= maxShots) break;
        // The bullet takes every part it touches where it stops.
        const engine::Rect box = BulletBox(start + Along(d) * end.distance);
        for (int y = CellIndex(box.y); y <= CellIndex(box.yMax() - 0.001f); ++y)
            for (int x = CellIndex(box.x); x <= CellIndex(box.xMax() - 0.001f); ++x) {
                if (view.code(x, y) != cells::kBrick) continue;
                for (int k = 0; k < 4; ++k) {
                    const engine::Rect part{kCellUnits * float(x) + kPart * float(k % 2),
                                            kCellUnits * float(y) + kPart * float(k / 2), kPart,
                                            kPart};
                    if (part.overlaps(box)) strip.takeAway(way, 2 * x + k % 2, 2 * y + k / 2);
                }
            }
        ++fired;
    }
    return lane;
}

engine::Rect LaneOf(engine::Vec2 start, Direction d, float length) {
    const engine::Vec2 end = start + Along(d) * length;
    const float x0 = std::min(start.x, end.x) - kHalf, x1 = std::max(start.x, end.x) + kHalf;
    const float y0 = std::min(start.y, end.y) - kHalf, y1 = std::max(start.y, end.y) + kHalf;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace game
