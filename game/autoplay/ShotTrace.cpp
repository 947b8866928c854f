#include "game/autoplay/ShotTrace.h"

#include <algorithm>
#include <cmath>

#include "game/world/Cells.h"

namespace game {

namespace {

constexpr float kHalf = 4;          // half a bullet
constexpr float kStep = 8;          // how far the trace looks on at a time for tanks
constexpr float kPart = 16;         // a wall part is a quarter of a cell
constexpr float kLookAhead = 0.6f;  // tanks are not foreseen further than this, in seconds
const engine::Rect kBaseBox{384, 0, 64, 64};

engine::Rect BulletBox(engine::Vec2 c) {
    return {c.x - kHalf, c.y - kHalf, 2 * kHalf, 2 * kHalf};
}

int CellIndex(float units) {
    return static_cast<int>(std::floor(units / kCellUnits));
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

// The first wall part the bullet meets, walking its way one row of parts at a time.
bool HitsWall(const BotFieldView& view, const CellMap& partsGrid, const Lane& lane, float limit,
              ShotEnd& end) {
    const int firstAcross = static_cast<int>(std::floor((lane.across - kHalf) / kPart));
    const int lastAcross = static_cast<int>(std::floor((lane.across + kHalf - 0.001f) / kPart));
    // Parts along the way, counted in the direction of flight (negated when it falls).
    for (int i = static_cast<int>(std::floor((lane.along - kHalf) / kPart));; ++i) {
        const float low = kPart * float(i);
        const float distance = std::max(0.f, low - (lane.along + kHalf)) + 0.5f;
        if (distance > limit) return false;
        // Part row i on the signed axis is part row -i - 1 on the field's axis when falling.
        const int along = lane.growing() ? i : -i - 1;
        for (int j = firstAcross; j <= lastAcross; ++j) {
            const int px = lane.vertical() ? j : along, py = lane.vertical() ? along : j;
            const int x = px >> 1, y = py >> 1;
            if (px < 0 || py < 0) continue;
            const int parts = partsGrid.at(x, y);
            if (!(parts & (1 << ((py & 1) * 2 + (px & 1))))) continue;
            const int code = view.code(x, y);
            end.what = view.steelParts(x, y)      ? ShotEnd::Steel
                       : code == cells::kBaseWall ? ShotEnd::BaseWall
                                                  : ShotEnd::Brick;
            end.cell = {x, y};
            end.distance = distance;
            return true;
        }
    }
}

// A tank crossing the bullet's way counts only where it is hit squarely: it stops a
// moment at every cell, which the forecast does not know.
bool HitsTank(const std::vector<TankSight>& tanks, const engine::Rect& box, Direction d,
              float seconds, ShotEnd& end) {
    constexpr float kMargin = 8;
    const float t = std::min(seconds, kLookAhead);
    const bool vertical = d == Up || d == Down;
    for (size_t i = 0; i < tanks.size(); ++i) {
        const TankSight& tank = tanks[i];
        if (tank.shielded) continue;
        engine::Rect moved = tank.box();
        moved.x += tank.velocity.x * t;
        moved.y += tank.velocity.y * t;
        if (vertical && tank.velocity.x != 0) moved.x += kMargin, moved.w -= 2 * kMargin;
        if (!vertical && tank.velocity.y != 0) moved.y += kMargin, moved.h -= 2 * kMargin;
        if (!moved.overlaps(box)) continue;
        end.what = ShotEnd::Tank;
        end.tank = static_cast<int>(i);
        return true;
    }
    return false;
}

}  // namespace

engine::Vec2 MuzzleOf(const TankSight& tank, Direction d, float reach) {
    return tank.centre() + Along(d) * reach;
}

ShotEnd TraceShot(const BotFieldView& view, engine::Vec2 start, Direction d,
                  const std::vector<TankSight>& tanks, float speed) {
    return TraceShotThrough(view, view.partsMap(), start, d, tanks, speed);
}

ShotEnd TraceShotThrough(const BotFieldView& view, const CellMap& parts, engine::Vec2 start,
                         Direction d, const std::vector<TankSight>& tanks, float speed) {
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
    if (HitsWall(view, parts, lane, end.distance, wall) && wall.distance <= end.distance)
        end = wall;
    // Tanks, foreseen as they move while the bullet flies.
    if (!tanks.empty()) {
        const engine::Vec2 step = Along(d) * kStep;
        engine::Vec2 at = start;
        for (float travelled = 0; travelled < end.distance; travelled += kStep, at += step) {
            ShotEnd hit;
            if (HitsTank(tanks, BulletBox(at), d, travelled / speed, hit)) {
                hit.distance = travelled;
                return hit;
            }
        }
    }
    return end;
}

LaneOpening OpenLane(const BotFieldView& view, engine::Vec2 start, Direction d, int maxShots) {
    constexpr int kCells = cells::kLevelSize;
    LaneOpening lane;
    std::vector<int>& shots = lane.shots;
    shots.assign(kCells + 1, -1);
    CellMap parts = view.partsMap();
    int fired = 0;
    int reached = 0;  // cells known so far
    while (true) {
        const ShotEnd end = TraceShotThrough(view, parts, start, d);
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
                int standing = parts.at(x, y);
                for (int k = 0; k < 4; ++k) {
                    const engine::Rect part{kCellUnits * float(x) + kPart * float(k % 2),
                                            kCellUnits * float(y) + kPart * float(k / 2), kPart,
                                            kPart};
                    if (part.overlaps(box)) standing &= ~(1 << k);
                }
                parts.set(x, y, standing);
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
