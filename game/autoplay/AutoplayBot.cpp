#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/world/World.h"
#include "game/combat/BulletController.h"
#include "game/enemies/AITrigger.h"
#include "game/player/PlayerController.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

using Cell = AutoplayBot::Cell;
using Direction = AutoplayBot::Direction;

constexpr int kDx[] = {0, 1, 0, -1};
constexpr int kDy[] = {1, 0, -1, 0};
constexpr Cell kGuard{9, 4};  // beside the base, on the enemies' way to it
constexpr int kStuckAfterFrames = 30;
constexpr int kDetourFrames = 16;
constexpr int kKeepAway = 2;  // cells kept between the bot and the enemy it lines up with

bool IsBase(int code) {
    return code == 5 || code == 9;
}
bool IsEnemy(int code) {
    return code == 3 || code == 11;
}
int CodeAt(const Grid& map, int x, int y) {
    return map.inside(y, x) ? map.at(y, x) : 2;
}

bool InFootprint(Cell anchor, int x, int y) {
    return (x == anchor.x || x == anchor.x + 1) && (y == anchor.y || y == anchor.y - 1);
}

// The two cells of the bullet's lane at distance `i` ahead of a tank anchored at `a`.
void LaneCells(Cell a, Direction d, int i, Cell out[2]) {
    switch (d) {
        case AutoplayBot::Up:
            out[0] = {a.x, a.y + i}, out[1] = {a.x + 1, a.y + i};
            break;
        case AutoplayBot::Down:
            out[0] = {a.x, a.y - 1 - i}, out[1] = {a.x + 1, a.y - 1 - i};
            break;
        case AutoplayBot::Right:
            out[0] = {a.x + 1 + i, a.y}, out[1] = {a.x + 1 + i, a.y - 1};
            break;
        default:
            out[0] = {a.x - i, a.y}, out[1] = {a.x - i, a.y - 1};
            break;
    }
}

// What an anchor costs to stand on: bricks must be shot away first, other tanks move on.
int StandCost(const Grid& map, int ax, int ay) {
    if (ax < 0 || ax > 24 || ay < 1 || ay > 25) return -1;
    int cost = 1;
    for (Cell c : {Cell{ax, ay}, Cell{ax + 1, ay}, Cell{ax, ay - 1}, Cell{ax + 1, ay - 1}}) {
        const int code = CodeAt(map, c.x, c.y);
        if (code == 0 || code == 4 || code == 6 || code == 8) continue;
        if (code == 1)
            cost = std::max(cost, 6);
        else if (IsEnemy(code))
            cost = std::max(cost, 12);
        else
            return -1;
    }
    return cost;
}

}  // namespace

AutoplayBot::AutoplayBot(engine::World& world) : world_(world) {
}

bool AutoplayBot::HitsEnemy(const Grid& map, Cell from, Direction d,
                            const std::vector<Cell>& targets) {
    for (int i = 1; i <= 26; ++i) {
        Cell lane[2];
        LaneCells(from, d, i, lane);
        if (!map.inside(lane[0].y, lane[0].x) && !map.inside(lane[1].y, lane[1].x)) return false;
        bool enemy = false, target = false;
        for (Cell c : lane) {
            const int code = CodeAt(map, c.x, c.y);
            if (IsBase(code) || code == 2) return false;
            if (!IsEnemy(code)) continue;
            enemy = true;
            for (Cell t : targets)
                target = target || InFootprint(t, c.x, c.y);
        }
        if (enemy) return target;
    }
    return false;
}

bool AutoplayBot::SafeToFire(const Grid& map, Cell from, Direction d) {
    for (int i = 1; i <= 26; ++i) {
        Cell lane[2];
        LaneCells(from, d, i, lane);
        bool wall = false;
        for (Cell c : lane) {
            const int code = CodeAt(map, c.x, c.y);
            if (IsBase(code)) return false;
            wall = wall || code == 1 || code == 2;
        }
        if (wall) return true;
    }
    return true;
}

AutoplayBot::Direction AutoplayBot::NextStep(const Grid& map, Cell from,
                                             const std::vector<Cell>& targets,
                                             std::optional<Cell> guard) {
    constexpr int kW = 25, kH = 26;  // anchors: columns 0..24, rows 1..25
    auto index = [](Cell c) { return c.y * kW + c.x; };
    std::vector<bool> goal(size_t(kW * kH), false);
    bool anyGoal = false;
    // Anchors in line with a target, looking back along the four lanes from it.
    for (Cell t : targets)
        for (int d = 0; d < 4; ++d)
            for (int i = 2 + kKeepAway; i < 26; ++i) {
                Cell c{t.x - kDx[d] * i, t.y - kDy[d] * i};
                if (c.x < 0 || c.x > 24 || c.y < 1 || c.y > 25) break;
                if (HitsEnemy(map, c, static_cast<Direction>(d), {t}))
                    goal[size_t(index(c))] = anyGoal = true;
            }
    if (targets.empty() && guard) goal[size_t(index(*guard))] = anyGoal = true;
    if (!anyGoal || from.x < 0 || from.x > 24 || from.y < 1 || from.y > 25) return None;
    if (goal[size_t(index(from))]) return None;

    std::vector<int> cost(size_t(kW * kH), 1 << 30);
    std::vector<int> firstStep(size_t(kW * kH), None);
    using Entry = std::pair<int, int>;  // cost, anchor index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[size_t(index(from))] = 0;
    open.push({0, index(from)});
    while (!open.empty()) {
        auto [c, i] = open.top();
        open.pop();
        if (c > cost[size_t(i)]) continue;
        if (goal[size_t(i)]) return static_cast<Direction>(firstStep[size_t(i)]);
        const Cell at{i % kW, i / kW};
        for (int d = 0; d < 4; ++d) {
            const Cell n{at.x + kDx[d], at.y + kDy[d]};
            const int step = StandCost(map, n.x, n.y);
            if (step < 0) continue;
            const int ni = index(n);
            if (c + step >= cost[size_t(ni)]) continue;
            cost[size_t(ni)] = c + step;
            firstStep[size_t(ni)] = i == index(from) ? d : firstStep[size_t(i)];
            open.push({c + step, ni});
        }
    }
    return None;
}

std::vector<Cell> AutoplayBot::EnemyAnchors(bool nearBaseOnly) const {
    std::vector<Cell> anchors;
    for (engine::Object* enemy : world_.findAllWithTag("Enemy")) {
        const auto* body = enemy->get<AITrigger>();
        if (!body || body->dead) continue;
        if (nearBaseOnly && (body->thisY > 10 || body->thisX < 2 || body->thisX > 22)) continue;
        anchors.push_back({body->thisX, body->thisY});
    }
    return anchors;
}

std::optional<Cell> AutoplayBot::BonusOnField() const {
    for (engine::Object* bonus : world_.findAllWithTag("Bonus")) {
        // A bonus stands at (32 column + 16, 32 row) and covers the footprint anchored there.
        const engine::Vec3 p = bonus->transform().position();
        const Cell at{static_cast<int>((p.x - 16) / 32), static_cast<int>(p.y / 32)};
        if (at.x >= 0 && at.x <= 24 && at.y >= 1 && at.y <= 25) return at;
    }
    return std::nullopt;
}

AutoplayBot::Direction AutoplayBot::IncomingBullet(engine::Vec3 tank) const {
    constexpr float kWatch = 8 * 32;  // how far ahead a bullet is worth answering
    constexpr float kBulletHalf = 4;  // a bullet is 8 units wide
    // The tank's box: two cells by two, from its anchor's corner.
    const engine::Rect box{tank.x, tank.y - 32, 64, 64};
    for (engine::Object* bullet : world_.findAllWithTag("Bullet")) {
        const auto* flight = bullet->get<BulletController>();
        if (!flight || !flight->AIOwner) continue;
        const engine::Vec3 p = bullet->transform().position();
        const engine::Vec3 heading = bullet->transform().rotation().rotate({0, -1, 0});
        const engine::Vec2 centre = box.center();
        if (std::abs(heading.x) > 0.5f) {  // flying sideways, along a row
            const bool inRow = p.y > box.y - kBulletHalf && p.y < box.yMax() + kBulletHalf;
            const float ahead = (centre.x - p.x) * heading.x;
            if (inRow && ahead > 0 && ahead < kWatch) return heading.x > 0 ? Left : Right;
        } else {
            const bool inColumn = p.x > box.x - kBulletHalf && p.x < box.xMax() + kBulletHalf;
            const float ahead = (centre.y - p.y) * heading.y;
            if (inColumn && ahead > 0 && ahead < kWatch) return heading.y > 0 ? Down : Up;
        }
    }
    return None;
}

void AutoplayBot::Steer(engine::InputFrame& input, Direction d) {
    direction_ = d;
    if (d == None) return;
    input.horizontal = static_cast<float>(kDx[d]);
    input.vertical = static_cast<float>(kDy[d]);
}

// The tank turns as the stick is pushed; the shot waits until it has faced `d` for a frame.
// The button is pressed every other frame, as a press needs a release before it.
void AutoplayBot::PressFire(engine::InputFrame& input, Direction d) {
    if (lastDirection_ == d && !firedLastFrame_) {
        input.buttons |= engine::bit(engine::Button::Fire1);
        firedLastFrame_ = true;
        return;
    }
    firedLastFrame_ = false;
}

void AutoplayBot::Shoot(engine::InputFrame& input, Direction d, Direction facing) {
    if (facing != d) {
        Steer(input, d);
        firedLastFrame_ = false;
        return;
    }
    direction_ = d;
    lastDirection_ = d;  // facing it already: no need to wait
    PressFire(input, d);
}

// The picture of the tank's level is turned by (0, 180, a): a = 0 up, 90 right, 180 down, 270 left.
AutoplayBot::Direction AutoplayBot::FacingOf(const engine::Object& player) {
    const auto* controller = player.get<PlayerController>();
    if (!controller || !controller->playerSprite) return None;
    const engine::Quat q = controller->playerSprite->transform().localRotation();
    const Direction byAngle[] = {Up, Right, Down, Left};
    for (int i = 0; i < 4; ++i)
        if (engine::approxEqual(q, engine::Quat::euler(0, 180, 90.f * static_cast<float>(i))))
            return byAngle[i];
    return None;
}

// A tank pushed against something for a while tries the side way for a moment.
AutoplayBot::Direction AutoplayBot::AvoidGettingStuck(Direction wanted, float x, float y) {
    if (detourFrames_ > 0) {
        --detourFrames_;
        return detour_;
    }
    const bool still = x == lastX_ && y == lastY_;
    stuckFrames_ = wanted != None && still ? stuckFrames_ + 1 : 0;
    if (stuckFrames_ < kStuckAfterFrames) return wanted;
    stuckFrames_ = 0;
    detourFrames_ = kDetourFrames;
    detourLeft_ = !detourLeft_;  // one side, then the other next time
    detour_ = static_cast<Direction>((wanted + (detourLeft_ ? 3 : 1)) % 4);
    return detour_;
}

void AutoplayBot::fill(engine::InputFrame& input) {
    direction_ = None;
    engine::Object* player = world_.findWithTag("Player");
    const Grid& map = shared().map;
    if (!player || map.empty()) {
        lastDirection_ = None;
        firedLastFrame_ = false;
        return;
    }
    const Cell me{shared().playerX, shared().playerY};
    const std::vector<Cell> threats = EnemyAnchors(true);
    const std::vector<Cell> everyone = EnemyAnchors(false);
    const std::vector<Cell>& targets = threats.empty() ? everyone : threats;

    const engine::Vec3 p = player->transform().position();
    bool fired = false;
    // A bullet coming at the tank is shot down: two bullets that meet both vanish.
    const Direction facing = FacingOf(*player);
    if (Direction from = IncomingBullet(p); from != None && SafeToFire(map, me, from)) {
        Shoot(input, from, facing);
        fired = true;
    }
    for (const std::vector<Cell>* group : {&targets, &everyone})
        for (int d = 0; d < 4 && !fired; ++d)
            if (HitsEnemy(map, me, static_cast<Direction>(d), *group)) {
                Shoot(input, static_cast<Direction>(d), facing);
                fired = true;
            }
    if (!fired) {
        Direction step = NextStep(map, me, targets,
                                  everyone.empty() ? std::optional<Cell>(kGuard) : std::nullopt);
        step = AvoidGettingStuck(step, p.x, p.y);
        lastX_ = p.x, lastY_ = p.y;
        Steer(input, step);
        // Bricks ahead are shot away, and so is anything else in the way, but never the base.
        // The shot leaves the way the tank faces now, which lags the stick while it may not
        // steer (its appearance), so it waits until the two agree.
        if (step != None && step == facing && SafeToFire(map, me, step)) PressFire(input, step);
    }
    lastDirection_ = direction_;
}

}  // namespace game
