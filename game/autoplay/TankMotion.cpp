#include "game/autoplay/TankMotion.h"

#include <cmath>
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
        for (const Flight& f : flights) {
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
