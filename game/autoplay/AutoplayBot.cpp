#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/world/World.h"
#include "game/autoplay/GoalChooser.h"
#include "game/autoplay/RoutePlanner.h"
#include "game/autoplay/ShotTrace.h"
#include "game/autoplay/TankMotion.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

constexpr float kBarrel = 32;               // the player's muzzle, ahead of the tank's centre
constexpr float kTankSpeed = 128;           // world units a second
constexpr float kShotPause = 0.25f;         // between shots at tank levels 1 and 2
constexpr float kWatchBullets = 0.9f;       // bullets arriving later than this are not answered
constexpr float kSureHit = 3 * kCellUnits;  // an enemy this close stops a shot for certain
constexpr float kFarShot = 10 * kCellUnits;
constexpr float kCloseEnemy = 7 * kCellUnits;
constexpr int kStuckAfterFrames = 30;
constexpr int kDetourFrames = 16;

float MyBulletSpeed(const BotFieldView& view) {
    return view.tankLevel < 2 ? 480.f : 640.f;
}

bool EndsAtBase(const ShotEnd& end) {
    return end.what == ShotEnd::Base || end.what == ShotEnd::BaseWall;
}

}  // namespace

AutoplayBot::AutoplayBot(engine::World& world) : world_(world) {
}

bool AutoplayBot::EndangersBase(const BotFieldView& view, Direction d, bool secondBullet) {
    const engine::Vec2 muzzle = MuzzleOf(view.me, d, kBarrel);
    if (!EndsAtBase(TraceShot(view, muzzle, d))) return false;
    if (secondBullet) return true;
    const ShotEnd end = TraceShot(view, muzzle, d, view.enemies, MyBulletSpeed(view));
    return end.what != ShotEnd::Tank || end.distance > kSureHit;
}

std::optional<AutoplayBot::Incoming> AutoplayBot::IncomingBullet(const BotFieldView& view,
                                                                 float seconds,
                                                                 engine::Vec2 shift) {
    std::optional<Incoming> first;
    engine::Rect box = view.me.box();
    box.x += shift.x;
    box.y += shift.y;
    for (const BulletSight& b : view.bullets) {
        if (!b.enemy) continue;
        const bool vertical = b.heading == Up || b.heading == Down;
        const float across = vertical ? b.at.x : b.at.y;
        const float low = vertical ? box.x : box.y, high = vertical ? box.xMax() : box.yMax();
        if (across + 4 <= low || across - 4 >= high) continue;
        float gap = 0;
        switch (b.heading) {
            case Up:
                gap = box.y - (b.at.y + 4);
                break;
            case Down:
                gap = (b.at.y - 4) - box.yMax();
                break;
            case Right:
                gap = box.x - (b.at.x + 4);
                break;
            default:
                gap = (b.at.x - 4) - box.xMax();
                break;
        }
        if (gap < -8) continue;  // already past, or in the tank
        const float t = std::max(0.f, gap) / b.speed;
        if (t > seconds || (first && first->seconds <= t)) continue;
        if (TraceShot(view, b.at, b.heading).distance < gap) continue;  // a wall takes it first
        const float myLine = vertical ? box.center().x : box.center().y;
        first = Incoming{Opposite(b.heading), t, std::abs(across - myLine) < 8, across};
    }
    return first;
}

bool AutoplayBot::WeaponReady(const BotFieldView& view) const {
    if (view.tankLevel >= 3) return view.myBulletsInFlight < 2;
    return view.myBulletsInFlight == 0 && world_.time().time() - lastShot_ >= kShotPause;
}

// Fires along `d` when the tank faces it; otherwise turns to it, to fire on a later frame.
AutoplayBot::Act AutoplayBot::FireOrTurn(const BotFieldView& view, Direction d) {
    if (view.me.facing != d) return {d, false};
    return {None, true};
}

// The act is kept unless an enemy bullet would hit the tank doing it: then the bullet is
// shot down when it comes straight at the tank's gun, or the tank moves (or stays) so that
// it misses, or at least hits as late as can be.
AutoplayBot::Act AutoplayBot::Safeguard(const BotFieldView& view, const Act& act) {
    if (view.me.shielded) return act;
    const Direction hold = act.fire ? None : act.steer;
    TankMotion::EnemyFlights(view, flights_);
    const float hit = TankMotion::FirstHit(view, flights_, hold, kWatchBullets);
    if (hit < 0) return act;
    if (const std::optional<Incoming> in = IncomingBullet(view, kWatchBullets);
        in && WeaponReady(view)) {
        TankMotion turned(view);
        turned.Step(view, in->from);
        const bool vertical = in->from == Up || in->from == Down;
        const float line = vertical ? turned.box().center().x : turned.box().center().y;
        if (std::abs(line - in->crossAt) < 8 && (view.me.facing == in->from || in->seconds > 0.1f))
            return FireOrTurn(view, in->from);
    }
    Act best = act;
    float latest = hit;
    for (Direction d : {None, Up, Right, Down, Left}) {
        // The way held is foreseen already.
        const float t = d == hold ? hit : TankMotion::FirstHit(view, flights_, d, kWatchBullets);
        if (t < 0) return {d, false};
        if (t > latest) best = {d, false}, latest = t;
    }
    return best;
}

// An enemy bullet on its way to the base is shot down when the tank stands in its line or
// can step into it in time.
std::optional<AutoplayBot::Act> AutoplayBot::DefendBase(const BotFieldView& view) {
    for (const BulletSight& b : view.bullets) {
        if (!b.enemy) continue;
        const ShotEnd end = TraceShot(view, b.at, b.heading);
        if (!EndsAtBase(end)) continue;
        const Direction towards = Opposite(b.heading);
        const bool vertical = b.heading == Up || b.heading == Down;
        const float line = vertical ? b.at.x : b.at.y;
        // Only a tank between the bullet and the base can meet it.
        const engine::Vec2 me = view.me.centre();
        const float ahead = vertical ? (b.at.y - me.y) * float(kDy[towards])
                                     : (b.at.x - me.x) * float(kDx[towards]);
        const float toBase = end.distance;
        if (ahead < 40 || ahead > toBase + 40) continue;
        TankMotion turned(view);
        turned.Step(view, towards);
        const float myLine = vertical ? turned.box().center().x : turned.box().center().y;
        if (std::abs(myLine - line) < 8) {
            if (!WeaponReady(view)) continue;
            return FireOrTurn(view, towards);
        }
        // A step across into its line, if the bullet is far enough off.
        const float across = line - (vertical ? me.x : me.y);
        if (std::abs(across) > 2 * kCellUnits || std::abs(across) / kTankSpeed > ahead / b.speed)
            continue;
        const Direction step = vertical ? (across > 0 ? Right : Left) : (across > 0 ? Up : Down);
        return Act{step, false};
    }
    return std::nullopt;
}

std::optional<AutoplayBot::Act> AutoplayBot::ShootNow(const BotFieldView& view) {
    if (!WeaponReady(view)) return std::nullopt;
    const bool second = view.myBulletsInFlight > 0;
    Direction order[4] = {view.me.facing == None ? Up : view.me.facing};
    for (int i = 1, d = 0; d < 4; ++d)
        if (Direction(d) != order[0]) order[i++] = Direction(d);
    // With one bullet, a far shot is not taken while another enemy is close.
    bool enemyClose = false;
    for (const TankSight& enemy : view.enemies) {
        const engine::Vec2 off = enemy.at - view.me.at;
        enemyClose = enemyClose || std::abs(off.x) + std::abs(off.y) < kCloseEnemy;
    }
    for (Direction d : order) {
        const engine::Vec2 muzzle = MuzzleOf(view.me, d, kBarrel);
        if (!MayHitTank(muzzle, d, view.enemies, MyBulletSpeed(view))) continue;
        const ShotEnd end = TraceShot(view, muzzle, d, view.enemies, MyBulletSpeed(view));
        if (end.what != ShotEnd::Tank || EndangersBase(view, d, second)) continue;
        if (view.tankLevel < 3 && end.distance > kFarShot && enemyClose) continue;
        return FireOrTurn(view, d);
    }
    return std::nullopt;
}

AutoplayBot::Act AutoplayBot::Drive(const BotFieldView& view) {
    RoutePlanner::Options options;
    options.releaseComing =
        shared().AIalreadySpawned < 20 && static_cast<int>(view.enemies.size()) < 4;
    lanes_.Look(view);
    plan_.Plan(view, view.myCell, options, lanes_);
    const RoutePlanner& plan = plan_;
    const GoalChooser::Goal goal =
        GoalChooser::Choose(view, plan, goal_ ? &*goal_ : nullptr, lanes_);
    goal_ = goal;
    if (view.myCell == goal.anchor) {
        // A turn is a push on the stick, which moves the tank a little: if that would carry
        // it into the next cell, it first backs off towards the middle of its own.
        if (view.me.facing != goal.facing) {
            TankMotion turned(view);
            turned.Step(view, goal.facing);
            return {turned.cell() == view.myCell ? goal.facing : Opposite(goal.facing), false};
        }
        const bool dig = goal.digThere && WeaponReady(view) &&
                         !EndangersBase(view, goal.facing, view.myBulletsInFlight > 0);
        return {None, dig};
    }
    return {AvoidGettingStuck(plan.firstStep(goal.anchor), view), false};
}

// A tank pushed against something for a while tries the side way for a moment.
Direction AutoplayBot::AvoidGettingStuck(Direction wanted, const BotFieldView& view) {
    if (detourFrames_ > 0) {
        --detourFrames_;
        return detour_;
    }
    const bool still = view.me.at == lastAt_;
    stuckFrames_ = wanted != None && still ? stuckFrames_ + 1 : 0;
    if (stuckFrames_ < kStuckAfterFrames) return wanted;
    stuckFrames_ = 0;
    detourFrames_ = kDetourFrames;
    detourLeft_ = !detourLeft_;  // one side, then the other next time
    detour_ = static_cast<Direction>((wanted + (detourLeft_ ? 3 : 1)) % 4);
    return detour_;
}

AutoplayBot::Act AutoplayBot::Decide(const BotFieldView& view) {
    Act act;
    if (auto defend = DefendBase(view))
        act = *defend;
    else if (auto shoot = ShootNow(view))
        act = *shoot;
    else
        act = Drive(view);
    return Safeguard(view, act);
}

// The stick is pushed all the way; a shot is a fresh press of a fire button, the two taking
// turns so that every frame can press one.
void AutoplayBot::Apply(const BotFieldView& view, const Act& act, engine::InputFrame& input) {
    Direction steer = act.steer;
    if (act.fire) {
        if (steer != None && steer != view.me.facing) steer = None;  // the shot leaves first
        pressedFirst_ = !pressedFirst_;
        input.buttons |= engine::bit(pressedFirst_ ? engine::Button::Fire1 : engine::Button::Fire2);
        const double now = world_.time().time();
        if (WeaponReady(view)) {
            if (view.myBulletsInFlight > 0) secondQueuedUntil_ = now + kShotPause + 0.05;
            lastShot_ = now;
        }
    }
    // While a second bullet waits to leave, the tank keeps away from lines onto its base.
    if (steer != None && steer != view.me.facing && world_.time().time() < secondQueuedUntil_ &&
        EndangersBase(view, steer, true))
        steer = None;
    if (steer == None) return;
    input.horizontal = static_cast<float>(kDx[steer]);
    input.vertical = static_cast<float>(kDy[steer]);
}

void AutoplayBot::fill(engine::InputFrame& input) {
    const float frameTime = static_cast<float>(world_.time().deltaTime());
    BotFieldView& view = views_[now_];
    const BotFieldView* previous = seenBefore_ ? &views_[1 - now_] : nullptr;
    BotFieldView::See(view, world_, level_, previous, frameTime);
    if (view.present && view.canSteer && !shared().map.empty()) {
        const Act act = Decide(view);
        Apply(view, act, input);
    }
    lastAt_ = view.me.at;
    seenBefore_ = true;
    now_ = 1 - now_;  // this frame's view is the next one's previous
}

}  // namespace game
