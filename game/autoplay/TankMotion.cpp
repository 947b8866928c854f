#include "game/autoplay/TankMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/autoplay/ShotTrace.h"
#include "game/world/Cells.h"

namespace game {

namespace {

constexpr float kSpeed = 128;  // world units a second

// std::fmod(coordinate, kCellUnits) without the library call: a division by a power of two,
// its whole part and the rest are exact.
float IntoCell(float coordinate) {
    return coordinate - kCellUnits * static_cast<float>(static_cast<int>(coordinate / kCellUnits));
}

bool Aligned(float coordinate) {
    return IntoCell(coordinate) == 0.f;
}

// The cell the tank is counted in moves on once it is more than 17 units into the next,
// and back once it is less than 15 units into the cell below.
int Follow(int index, float coordinate, int maxToGrow, int minToShrink) {
    if (index <= maxToGrow && coordinate - kCellUnits * float(index) > 17.f) ++index;
    if (static_cast<int>(coordinate / kCellUnits) < index && index >= minToShrink &&
        IntoCell(coordinate) < 15.f)
        --index;
    return index;
}

bool BlocksTanks(const BotFieldView& view, int x, int y) {
    // The view holds no tank codes: tanks are the objects it sees.
    if (cells::BlocksPlayer(view.code(x, y))) return true;
    const engine::Rect cell{kCellUnits * float(x) + 1, kCellUnits * float(y) + 1, 30, 30};
    for (const TankSight& enemy : view.enemies)
        if (enemy.box().overlaps(cell)) return true;
    return false;
}

engine::Rect Grown(engine::Rect r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// Whether a bullet can come into `area` within `seconds`: it flies no further than its
// speed takes it, nor past where it stops; a unit of room either side for the rounding.
bool MayCome(const TankMotion::Flight& f, const engine::Rect& area, float seconds) {
    if (f.speed < 0) return true;
    const float far = std::min(f.reach + 4, f.speed * seconds);
    const engine::Vec2 end = f.at + f.along * far;
    const engine::Rect swept{std::min(f.at.x, end.x) - 5, std::min(f.at.y, end.y) - 5,
                             std::abs(end.x - f.at.x) + 10, std::abs(end.y - f.at.y) + 10};
    return swept.overlaps(area);
}

}  // namespace

bool TankMotion::Blocked(const BotFieldView& view, Direction d) const {
    const int x = cell_.x, y = cell_.y;
    switch (d) {
        case Up:
            return y > 24 || BlocksTanks(view, x, y + 1) || BlocksTanks(view, x + 1, y + 1);
        case Down:
            return y < 2 || BlocksTanks(view, x, y - 2) || BlocksTanks(view, x + 1, y - 2);
        case Right:
            return x > 23 || BlocksTanks(view, x + 2, y) || BlocksTanks(view, x + 2, y - 1);
        default:
            return x < 1 || BlocksTanks(view, x - 1, y) || BlocksTanks(view, x - 1, y - 1);
    }
}

void TankMotion::Step(const BotFieldView& view, Direction d) {
    if (d == None) return;
    const float alignedX = kCellUnits * float(cell_.x), alignedY = kCellUnits * float(cell_.y);
    const bool vertical = d == Up || d == Down;
    // The turn snaps the other axis.
    if (vertical && !Aligned(at_.x) && cell_.x != 0) at_.x = alignedX;
    if (!vertical && !Aligned(at_.y)) at_.y = alignedY;
    bool moves = !Blocked(view, d);
    switch (d) {
        case Up:
            moves = moves || at_.y < alignedY;
            break;
        case Down:
            moves = moves || at_.y > alignedY;
            break;
        case Right:
            moves = moves || at_.x < alignedX;
            break;
        default:
            moves = moves || at_.x > alignedX;
            break;
    }
    if (moves) {
        if (vertical && !Aligned(at_.x)) at_.x = alignedX;
        at_ += Along(d) * (kSpeed * kFrame);
    }
    cell_.x = Follow(cell_.x, at_.x, 23, 1);
    cell_.y = Follow(cell_.y, at_.y, 24, 2);
}

void TankMotion::EnemyFlights(const BotFieldView& view, std::vector<Flight>& flights) {
    flights.clear();
    for (const BulletSight& b : view.bullets)
        if (b.enemy)
            flights.push_back(
                {b.at, Along(b.heading), b.speed, TraceShot(view, b.at, b.heading).distance});
}

float TankMotion::FirstHit(const BotFieldView& view, Direction hold, float seconds) {
    std::vector<Flight> flights;
    EnemyFlights(view, flights);
    return FirstHit(view, flights, hold, seconds);
}

float TankMotion::FirstHit(const BotFieldView& view, const std::vector<Flight>& flights,
                           Direction hold, float seconds) {
    if (flights.empty()) return -1;
    // Only the bullets whose way comes near where the tank can be at all are followed (those
    // after the 64th always are).
    const engine::Rect reachable = Grown(TankMotion(view).box(), kSpeed * seconds + 64);
    uint64_t near = 0;
    for (size_t i = 0; i < flights.size() && i < 64; ++i)
        if (MayCome(flights[i], reachable, seconds)) near |= uint64_t{1} << i;
    if (near == 0 && flights.size() <= 64) return -1;
    TankMotion tank(view);
    // A tank that stood still for a step stands so for good: the same step from the same
    // place over the same field goes nowhere again.
    bool settled = hold == None;
    for (float t = kFrame; t <= seconds; t += kFrame) {
        if (!settled) {
            const TankMotion before = tank;
            tank.Step(view, hold);
            settled = tank.Same(before);
        }
        const engine::Rect box = tank.box();
        bool flying = false;
        for (size_t i = 0; i < flights.size(); ++i) {
            if (i < 64 && !((near >> i) & 1)) continue;
            const Flight& f = flights[i];
            const float travelled = f.speed * t;
            if (travelled > f.reach + 4) continue;  // stopped, and stays so as time goes on
            flying = true;
            const engine::Vec2 p = f.at + f.along * travelled;
            if (engine::Rect{p.x - 4, p.y - 4, 8, 8}.overlaps(box)) return t;
        }
        if (!flying) return -1;
    }
    return -1;
}

}  // namespace game
