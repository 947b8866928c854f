#include "game/autoplay/GoalChooser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "game/autoplay/ShotTrace.h"

namespace game {

namespace {

constexpr int kHuntValue = 20;     // an enemy in reach is worth this many steps
constexpr int kHighRow = 13;       // enemies above this row are worth less the higher they are
constexpr int kPerShot = 2;        // a brick bullet costs about two steps of time
constexpr int kMaxBrickShots = 4;  // further through bricks is not worth it
constexpr int kBrickShield = 6;    // bricks that take more shots than this shield the base
constexpr int kTooClose = 6;       // standing right against the target
constexpr int kLinedUp = 4;
constexpr int kMissHitsBase = 30;   // a miss would fly on to the base
constexpr int kKeepPlace = 3;       // the place aimed at in the last frame
constexpr int kKeepTarget = 8;      // the enemy hunted in the last frame
constexpr int kGuardPressure = 20;  // with this much pressure on the base, no bonus is taken
constexpr int kAttackCellPost = 4;  // the attack cell is the second choice of guard post
constexpr float kOpenAbove = 6 * kCellUnits;

// What a bonus is worth against the way to it, and how far the bot goes for it at most. A
// star (the tank grows and hits harder) and a life are worth a longer way than the rest.
struct BonusWorth {
    int value;
    int reach;
};
BonusWorth WorthOf(Types type) {
    if (type == Types::Bonus_UpTank || type == Types::Bonus_Life) return {45, 36};
    return {30, 24};
}

bool EndsAtBase(const ShotEnd& end) {
    return end.what == ShotEnd::Base || end.what == ShotEnd::BaseWall;
}

engine::Rect AnchorBox(Cell a) {
    return {kCellUnits * float(a.x), kCellUnits * float(a.y - 1), 64, 64};
}

// The shooter's anchor `k` cells away from the enemy's footprint on `side`, in the line
// `line` (a column for shots up and down, a row for shots left and right).
Cell ShooterAt(Cell enemy, Direction side, int line, int k) {
    switch (side) {
        case Up:
            return {line, enemy.y + 2 + k};
        case Down:
            return {line, enemy.y - 2 - k};
        case Right:
            return {enemy.x + 2 + k, line};
        default:
            return {enemy.x - 2 - k, line};
    }
}

}  // namespace

int GoalChooser::BasePressure(const BotFieldView& view, const TankSight& enemy) {
    LaneCache lanes;
    lanes.Look(view);
    return BasePressure(view, enemy, lanes);
}

int GoalChooser::BasePressure(const BotFieldView& view, const TankSight& enemy, LaneCache& lanes) {
    // Bricks in its line only hold it off for a while.
    int pressure = 0;
    for (Direction d : {Down, Left, Right}) {
        const engine::Vec2 muzzle = MuzzleOf(enemy, d, 30);
        if (!lanes.MayEndAtBase(muzzle, d)) continue;
        const LaneOpening& lane = lanes.Open(view, muzzle, d, kBrickShield);
        if (lane.stop != ShotEnd::Base && lane.stop != ShotEnd::BaseWall) continue;
        pressure += d == enemy.facing ? 45 - 6 * lane.shotsToStop : 20 - 3 * lane.shotsToStop;
    }
    const Cell a = enemy.anchor();
    const int distance = std::abs(a.x - 12) + a.y;
    if (distance < 12) pressure += (12 - distance) * 2;
    return pressure;
}

void GoalChooser::HuntFrom(const BotFieldView& view, const RoutePlanner& plan,
                           const TankSight& enemy, int value, const Goal* last, LaneCache& lanes,
                           Goal& best) {
    const bool sameTarget = last && last->kind == Goal::Hunt && last->target == enemy.id;
    const Cell at = enemy.anchor();
    const engine::Rect box = enemy.box();
    for (int s = 0; s < 4; ++s) {
        const Direction side = Direction(s), fire = Opposite(side);
        const bool vertical = side == Up || side == Down;
        // Most sides are too far, or off the field, for any of their three lines to beat the
        // best so far (which only falls while they are looked at): they are passed at once.
        const int heldLeast =
            (sameTarget ? -kKeepTarget : 0) + (enemy.facing == side ? -kLinedUp : 0) - value;
        if (!plan.mayBeCheaperAround(ShooterAt(at, side, vertical ? at.x : at.y, 0), side, 1,
                                     best.score - heldLeast + kKeepPlace))
            continue;
        for (int offset = -1; offset <= 1; ++offset) {
            const int line = (vertical ? at.x : at.y) + offset;
            // The shot's line through the footprint: a column's right edge, or a row's foot.
            const float across =
                vertical ? kCellUnits * float(line) + 32 : kCellUnits * float(line);
            const float low = vertical ? box.x : box.y, high = vertical ? box.xMax() : box.yMax();
            if (across + 4 <= low || across - 4 >= high) continue;
            // Lined up with a gun turned this way, its bullets can be shot down too.
            const int lined = offset == 0 && enemy.facing == side ? -kLinedUp : 0;
            const int held = (sameTarget ? -kKeepTarget : 0) + lined - value;
            // No place of the line can beat the best so far, whatever the bricks: it is not
            // traced at all.
            const Cell nearest = ShooterAt(at, side, line, 0);
            const int lineBelow = best.score - held + kKeepPlace;
            if (!plan.cheaperAlong(nearest, side, lineBelow)) continue;
            engine::Vec2 edge = enemy.centre() + Along(side) * 36;
            engine::Vec2 farEdge = enemy.centre() + Along(fire) * 36;
            (vertical ? edge.x : edge.y) = across;
            (vertical ? farEdge.x : farEdge.y) = across;
            const auto& shots = lanes.Open(view, edge, side, kMaxBrickShots).shots;
            const bool missHitsBase = EndsAtBase(lanes.Trace(view, farEdge, fire));
            // The shooter's places from the footprint outwards.
            Cell a = nearest;
            for (int k = 0; k < 25; ++k, a.x += kDx[s], a.y += kDy[s]) {
                if (shots[size_t(k)] < 0 || !RoutePlanner::IsAnchor(a)) break;
                // The score but for the way there: a way that cannot beat the best so far
                // need not be known.
                int rest = kPerShot * shots[size_t(k)] + held;
                if (k < 2) rest += kTooClose;
                if (missHitsBase) rest += k > 2 ? kMissHitsBase : kTooClose;
                if (last && a == last->anchor) rest -= kKeepPlace;
                const int cost = plan.costBelow(a, best.score - rest);
                if (cost >= RoutePlanner::kUnreached || cost + rest >= best.score) continue;
                best = {Goal::Hunt, a, fire, shots[size_t(k)] > 0, cost + rest, enemy.id};
            }
        }
    }
}

GoalChooser::Goal GoalChooser::GuardPost(const BotFieldView& view, const RoutePlanner& plan,
                                         LaneCache& lanes) {
    Goal best;
    best.anchor = kAttackCell;
    best.score = plan.cost(kAttackCell) >= RoutePlanner::kUnreached
                     ? INT_MAX / 2
                     : plan.cost(kAttackCell) + kAttackCellPost;
    for (int x = 11; x <= 13; ++x)
        for (int y = 4; y <= 6; ++y) {
            const Cell a{x, y};
            const int rest = 2 * (y - 4) + (x == 12 ? 0 : 1);
            const int cost = plan.costBelow(a, best.score - rest);
            if (cost >= RoutePlanner::kUnreached || cost + rest >= best.score) continue;
            // Worth guarding only where the line above lies open a long way.
            TankSight post;
            post.at = {kCellUnits * float(x), kCellUnits * float(y)};
            const float open = lanes.Trace(view, MuzzleOf(post, Up, 32), Up).distance;
            if (open < kOpenAbove) continue;
            best = {Goal::Guard, a, Up, false, cost + rest};
        }
    return best;
}

GoalChooser::Goal GoalChooser::Choose(const BotFieldView& view, const RoutePlanner& plan,
                                      const Goal* last) {
    LaneCache lanes;
    lanes.Look(view);
    return Choose(view, plan, last, lanes);
}

GoalChooser::Goal GoalChooser::Choose(const BotFieldView& view, const RoutePlanner& plan,
                                      const Goal* last, LaneCache& lanes) {
    Goal best = GuardPost(view, plan, lanes);
    if (last && last->kind == Goal::Guard) best.score -= kKeepTarget;
    int mostPressure = 0;
    for (const TankSight& enemy : view.enemies) {
        const int pressure = BasePressure(view, enemy, lanes);
        mostPressure = std::max(mostPressure, pressure);
        const int value = kHuntValue + pressure - 3 * std::max(0, enemy.anchor().y - kHighRow);
        HuntFrom(view, plan, enemy, value, last, lanes, best);
    }
    if (view.bonus && mostPressure < kGuardPressure) {
        const engine::Rect bonus = view.bonus->box();
        const BonusWorth worth = WorthOf(view.bonus->type);
        // The anchors round the bonus, a cell more each way than a tank there can reach.
        const int x0 = std::max(0, int(std::floor(bonus.x / kCellUnits)) - 2);
        const int x1 =
            std::min(RoutePlanner::kColumns - 1, int(std::ceil(bonus.xMax() / kCellUnits)));
        const int y0 = std::max(1, int(std::floor(bonus.y / kCellUnits)) - 1);
        const int y1 =
            std::min(RoutePlanner::kRows - 1, int(std::ceil(bonus.yMax() / kCellUnits)) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Cell a{x, y};
                if (!AnchorBox(a).overlaps(bonus)) continue;
                const bool kept = last && last->kind == Goal::Bonus;
                const int rest = -worth.value - (kept ? kKeepTarget : 0);
                const int cost = plan.costBelow(a, std::min(worth.reach + 1, best.score - rest));
                if (cost > worth.reach || cost + rest >= best.score) continue;
                best = {Goal::Bonus, a, view.me.facing, false, cost + rest};
            }
    }
    return best;
}

}  // namespace game
