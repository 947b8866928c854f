/*
 * Drives one enemy tank through a chain of routines in which each finished step starts the next:
 * wandering steps come from RandomMovement and MoveRandom, hunting steps from SetWeight and
 * MoveAI. Two timers only change AIState; the running chain reads it at the end of a step to pick
 * its successor. changeState counts in both modes and moves the tank between them. A step must
 * start just one successor, or two routines would move the same tank. The level map, engine sound
 * and time stop are shared with the other tanks, while firing runs in an endless routine of its
 * own.
 */
#include "game/enemies/AIMovement.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/WorldText.h"
#include "engine/world/World.h"
#include "game/combat/BulletController.h"
#include "game/display/SpriteSheet.h"
#include "game/enemies/AITrigger.h"
#include "game/enemies/EnemyFootprint.h"
#include "game/enemies/WeightMap.h"
#include "game/world/Cells.h"
#include "game/world/Depths.h"
#include "game/world/SharedState.h"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::Vec3;
using engine::WaitSeconds;

namespace {

using cells::kCellSize;
// Both clocks run from creation, so the player is the target from 30 to 60 seconds and the base
// from then on.
constexpr float kStatesPlayerAfter = 30.f;
constexpr float kStatesBaseAfter = 60.f;

// The fraction is dropped: a tank 4.9 cells along still counts as in cell 4.
int CellOf(float worldUnits) {
    return static_cast<int>(worldUnits / kCellSize);
}
Vec3 PointOf(int x, int y) {
    return {kCellSize * static_cast<float>(x), kCellSize * static_cast<float>(y), depth::kTank};
}

// Reads outside the weight map count as blocked.
int WeightAt(const Grid& w, int x, int y) {
    return w.inside(y, x) ? w.at(y, x) : -2;
}
int LevelAt(int x, int y) {
    return shared().map.inside(y, x) ? shared().map.at(y, x) : -2;
}

}  // namespace

Vec3 AIMovement::position() const {
    return transform().position();
}

void AIMovement::onCreate() {
    engine::Object* found = world().findWithTag("Player");
    player = found ? found->ref() : nullptr;
    AISprite = object().child(0);
    startPosX = CellOf(position().x);
    startPosY = CellOf(position().y);
    if (found) {
        tX = CellOf(found->transform().position().x);
        tY = CellOf(found->transform().position().y);
    }
    if (engine::Object* sound = world().findWithTag("SMove"))
        shared().SMove = engine::refOf(sound->get<engine::AudioSource>());
    invul = true;
    visualisation = AISprite ? AISprite->get<SpriteSheet>() : nullptr;
    InitializeBullet();
    start(waitTillStart());
    AIState = states::random;
    StatesStart();
}

Routine AIMovement::waitTillStart() {
    co_await WaitSeconds(1);
    start(WaitNDFire());
    invul = false;
    // Without this draw forRandom would match no direction and the first turn would be spent
    // standing still.
    randomInt();
    RandomMovement();
}

void AIMovement::StatesStart() {
    start(TargetPlayer());
    start(TargetBase());
}

Routine AIMovement::TargetPlayer() {
    co_await WaitSeconds(kStatesPlayerAfter);
    AIState = states::targetPlayer;
}

Routine AIMovement::TargetBase() {
    co_await WaitSeconds(kStatesBaseAfter);
    AIState = states::targetBase;
}

void AIMovement::Face(int angle) {
    // Facing compares against this same 0, 180, angle form, so the two must change together.
    if (AISprite) AISprite->transform().setLocalEulerAngles({0, 180, static_cast<float>(angle)});
}

int AIMovement::Facing() const {
    if (!AISprite) return 180;
    engine::Quat q = AISprite->transform().localRotation();
    for (int angle : {0, 90, 180, 270})
        if (engine::approxEqual(q, engine::Quat::euler(0, 180, static_cast<float>(angle))))
            return angle;
    return 180;
}

void AIMovement::ShowWeights(const Grid& weights) {
    if (!asdf) return;
    for (int y = 0; y < weights.rows(); ++y)
        for (int x = 0; x < weights.columns(); ++x) {
            const Vec3 at{kCellSize * static_cast<float>(x) + 16, kCellSize * static_cast<float>(y),
                          0};
            engine::Object& marker =
                PlaceLevelObject(world(), shared().sadasd, *asdf, at, engine::Quat::identity());
            if (auto* text = marker.findInChildren<engine::WorldText>(true))
                text->text = std::to_string(weights.at(y, x));
        }
}

void AIMovement::ClearWeights() {
    for (const auto& marker : shared().sadasd)
        if (marker) world().destroy(marker);
    shared().sadasd.clear();
}

void AIMovement::SetEngineSound(bool on) {
    engine::AudioSource* sound = shared().SMove.get();
    if (!sound) return;
    if (on)
        sound->play();
    else
        sound->pause();
}

void AIMovement::SetTreads(bool on) {
    if (visualisation) visualisation->setEnabled(on);
}

// While time is stopped the routine retries itself: it waits a second, builds the map, and after a
// frame throws the result away if the stop still holds. MoveAI starts only once that last check
// finds time running.
Routine AIMovement::SetWeight(int startX, int startY, int targetX, int targetY) {
    if (shared().timeStop) co_await WaitSeconds(1);
    // The level grid keeps where the enemies' codes are: the map's build reads them there.
    shared().map.watchCodes(EnemyFootprint::kCodes);
    WeightMap::Initial(weights_, shared().map, startX, startY, targetX, targetY);
    if (check) ShowWeights(weights_);
    WeightMap::SpreadFromTarget(weights_, startX, startY, targetX, targetY);
    co_await NextFrame{};
    if (shared().timeStop) {
        start(SetWeight(startX, startY, targetX, targetY));
        co_return;
    }
    start(MoveAI(startX, startY));
}

Routine AIMovement::MoveAI(Grid weightMap, int myPosX, int myPosY) {
    // The map goes into the member before the routine is created, since the routine reads weights_
    // and not the argument.
    weights_ = std::move(weightMap);
    return MoveAI(myPosX, myPosY);
}

Routine AIMovement::MoveAI(int myPosX, int myPosY) {
    // The map is read before the first wait: the next one is built only after this move.
    const Grid& weightMap = weights_;
    int newX = myPosX, newY = myPosY;
    // Counted up here and back down below when the cell reached weighs anything but 0 or 1, so a
    // normal step nets zero. A tank stuck on weight 5 with no lower neighbour gains 1 - 1 + 1 = 1
    // a turn and goes wandering at 10. One halted beside a weight of 1 is reset to 0, then gets -1
    // + 1 = 0, and so stays at its target.
    changeState += 1;
    const int own = WeightAt(weightMap, myPosX, myPosY);
    struct Neighbour {
        int dx, dy, angle;
    };
    // Right before up before left before down: ties go by this order, not by weight.
    for (Neighbour n :
         {Neighbour{1, 0, 90}, Neighbour{0, 1, 0}, Neighbour{-1, 0, 270}, Neighbour{0, -1, 180}}) {
        const int weight = WeightAt(weightMap, myPosX + n.dx, myPosY + n.dy);
        // Only open cells that weigh less qualify, and the first one wins. With 5 here, 6 to the
        // right, 4 above and 3 below, the tank goes up and never compares the 3.
        if (weight < 1 || weight >= own) continue;
        Face(n.angle);
        // A cell of weight 1 touches the target's footprint: the tank halts there, facing it.
        if (weight > 1) newX = myPosX + n.dx, newY = myPosY + n.dy;
        if (weight == 1 || WeightAt(weightMap, myPosX + 1, myPosY) == 0) changeState = 0;
        break;
    }
    const int reached = WeightAt(weightMap, newX, newY);
    if (reached != 0 && reached != 1) changeState -= 1;
    // With no step chosen above, this takes a tank waiting in row 3 straight to row 1, the attack
    // cell.
    if (AIState == states::targetBase &&
        position().exactlyEquals(PointOf(kBaseAttackX, kBaseAttackY + 2)) &&
        LevelAt(kBaseAttackX, kBaseAttackY) == cells::kEmpty)
        newY -= 2;
    // While an enemy's anchor stands on the attack cell, tanks that cannot advance keep a low
    // count and go on waiting instead of wandering off.
    if (LevelAt(kBaseAttackX, kBaseAttackY) == EnemyFootprint::kAnchorCode) changeState = 0;

    const Vec3 target = PointOf(newX, newY);
    // The exact comparison relies on moveTowards stopping on the target itself instead of passing
    // it.
    while (!position().exactlyEquals(target)) {
        transform().setPosition(
            engine::moveTowards(position(), target, world().time().deltaTime() * 4 * speedAI));
        co_await NextFrame{};
    }

    if (newX == kBaseAttackX && newY == kBaseAttackY) Face(90);
    if (newX == myPosX && newY == myPosY) {
        changeState += 1;
        shared().moving = false;
        SetEngineSound(false);
    } else if (!shared().moving) {
        shared().moving = true;
        SetEngineSound(true);
    }
    ClearWeights();
    tX = shared().playerX;
    tY = shared().playerY;
    if (AIState == states::targetPlayer && changeState < 10) {
        start(SetWeight(newX, newY, tX, tY));
    } else if (AIState == states::targetBase && changeState < 10) {
        start(SetWeight(newX, newY, kBaseAttackX, kBaseAttackY));
    } else if (changeState > 9) {
        randomInt();
        RandomMovement();
        changeState = 0;
    }
}

// ---- wandering ----

void AIMovement::randomInt() {
    static constexpr const char* kDirections[] = {"top", "right", "bot", "left"};
    forRandom = kDirections[world().random().range(0, 4)];
    randomCounter = 8;
}

void AIMovement::RandomMovement() {
    SharedState& s = shared();
    // A tank held here asks again every quarter of a second, with no step under way meanwhile.
    if (!s.RandomPermission && s.timeStop) {
        start(WaitTillRandomMove());
        return;
    }
    const int x = CellOf(position().x), y = CellOf(position().y);
    if (randomCounter == 0) randomInt();
    s.RandomPermission = true;

    struct Step {
        const char* name;
        int angle;
        bool inBounds;
        int enterX1, enterY1, enterX2, enterY2;
        int toX, toY;
    };
    constexpr int kSide = cells::kLevelSize;  // wandering knows only the 26 x 26 field
    // The anchor is the upper left cell of a tank two cells square. At (4, 6) it covers columns 4
    // and 5, rows 5 and 6; a step right enters (6, 6) and (6, 5) and puts the anchor at (5, 6).
    // Each entry holds the bounds test, the two cells entered and the new anchor.
    const Step steps[] = {
        {"top", 0, y + 1 < kSide && x + 1 < kSide, x, y + 1, x + 1, y + 1, x, y + 1},
        {"right", 90, x + 2 < kSide && y - 1 >= 0, x + 2, y, x + 2, y - 1, x + 1, y},
        {"bot", 180, y - 2 >= 0 && x + 1 < kSide, x, y - 2, x + 1, y - 2, x, y - 1},
        {"left", 270, x - 1 >= 0 && y - 1 >= 0, x - 1, y, x - 1, y - 1, x - 1, y},
    };
    int newX = x, newY = y;
    for (const Step& step : steps) {
        if (forRandom != step.name) continue;
        // Turning comes before the tests, so a blocked tank still faces what stops it.
        Face(step.angle);
        if (!step.inBounds) break;
        // Both cells entered must hold the same passable code.
        const int a = LevelAt(step.enterX1, step.enterY1), b = LevelAt(step.enterX2, step.enterY2);
        if (a == b && cells::OpenGround(a)) newX = step.toX, newY = step.toY;
        break;
    }
    const Vec3 move = PointOf(newX, newY);
    if (newX == x && newY == y)
        start(WaitTillChange(s.RandomPermission, move, x, y));
    else
        start(MoveRandom(s.RandomPermission, move, x, y));
}

Routine AIMovement::MoveRandom(bool permission, Vec3 Move, int lastPosX, int lastPosY) {
    while (true) {
        // Repeated on each pass because the step before turns the treads off after starting this
        // one.
        SetTreads(true);
        if (position().exactlyEquals(Move) || !permission) break;
        transform().setPosition(
            engine::moveTowards(position(), Move, world().time().deltaTime() * 4 * speedAI));
        if (engine::AudioSource* sound = shared().SMove.get(); sound && !sound->isPlaying())
            sound->play();
        co_await NextFrame{};
    }
    startPosX = CellOf(position().x);
    startPosY = CellOf(position().y);
    // A tank released before the player's tank appeared (the shortest release periods come
    // before play starts) finds it now.
    if (!player) {
        if (engine::Object* found = world().findWithTag("Player")) player = found->ref();
    }
    if (engine::Object* p = player.get()) {
        tX = CellOf(p->transform().position().x);
        tY = CellOf(p->transform().position().y);
    }
    // The old footprint goes first: neighbouring ones overlap, and clearing last would erase cells
    // just written.
    EnemyFootprint::Clear(shared().map, lastPosX, lastPosY);
    EnemyFootprint::Write(shared().map, startPosX, startPosY);
    randomCounter -= 1;
    changeState += 1;
    if (AIState == states::targetPlayer && changeState >= 11) {
        // SetWeight waits at least a frame before MoveAI counts, so the hunt begins from the zero
        // set below.
        start(SetWeight(startPosX, startPosY, tX, tY));
        changeState = 0;
    } else if (AIState == states::targetBase && changeState >= 11) {
        start(SetWeight(startPosX, startPosY, kBaseAttackX, kBaseAttackY));
        changeState = 0;
    } else {
        RandomMovement();
    }
    // The next step has already begun; when it moves it turns the sound and treads back on.
    SetEngineSound(false);
    SetTreads(false);
}

// A blocked turn still passes through MoveRandom, with the tank's own cell as target. It gains no
// ground, but counts towards the next draw of direction and towards the switch to hunting.
Routine AIMovement::WaitTillChange(bool permission, Vec3 Move, int lastPosX, int lastPosY) {
    co_await WaitSeconds(1);
    start(MoveRandom(permission, Move, lastPosX, lastPosY));
    randomInt();
}

Routine AIMovement::WaitTillRandomMove() {
    co_await WaitSeconds(0.25f);
    RandomMovement();
}

// ---- firing and armour ----

void AIMovement::InitializeBullet() {
    if (!bulletPrefab) {
        engine::log::warn("enemy tank \"", object().name(), "\" has no bullet: it will not fire");
        return;
    }
    engine::Object& bullet = PlaceLevelObject(world(), shared().bullets, *bulletPrefab);
    if (auto* controller = bullet.get<BulletController>()) {
        controller->AIOwner = true;
        const AITrigger* body = object().get<AITrigger>();
        if (body && body->tankLevel >= 3) controller->bulletSpeed = 80;
    }
    // Fire takes an active bullet as one in flight, so it has to wait switched off.
    bullet.setActive(false);
    bulletInUse = bullet.ref();
}

Routine AIMovement::WaitNDFire() {
    while (true) {
        randFloat = world().random().range(0.f, 2.5f);
        co_await WaitSeconds(randFloat);
        // An attempt that fails is dropped, not saved up; the next one follows a new delay of up
        // to 2.5 seconds.
        if (!shared().timeStop && permissionFire) Fire();
    }
}

void AIMovement::Fire() {
    engine::Object* bullet = bulletInUse.get();
    if (!bullet || bullet->activeSelf()) return;  // still in flight
    Vec3 muzzle = gun ? gun->transform().position() : position();
    muzzle.z = depth::kBullet;
    bullet->transform().setPosition(muzzle);
    // A bullet flies along its own -y axis.
    float turn = 0;
    // Facing turns clockwise from up, but an unturned bullet flies down: up needs 180 and down 0,
    // while right and left keep 90 and 270.
    switch (Facing()) {
        case 0:
            turn = 180;
            break;
        case 90:
            turn = 90;
            break;
        case 270:
            turn = 270;
            break;
        default:
            turn = 0;
            break;
    }
    bullet->transform().setEulerAngles({0, 0, turn});
    bullet->setActive(true);
}

void AIMovement::ChangeColor() {
    const AITrigger* body = object().get<AITrigger>();
    engine::Animator* armour = AISprite ? AISprite->get<engine::Animator>() : nullptr;
    if (!body || !armour || body->health < 1 || body->health > 4) return;
    static constexpr const char* kParameters[] = {"OneHealth", "TwoHealth", "ThreeHealth",
                                                  "FourHealth"};
    // Exactly one flag ends up true: at health 3, ThreeHealth is set and the other three are
    // cleared. Health outside 1 to 4 has returned already, leaving the last picture in place.
    for (int h = 1; h <= 4; ++h)
        armour->setBool(kParameters[h - 1], h == body->health);
}

Routine AIMovement::InvulEnemy() {
    invul = true;
    co_await WaitSeconds(5);
    // The shield is found by its place among the children, so reordering them breaks this; without
    // one the invulnerability still ends.
    if (engine::Object* shield = object().child(6))
        if (auto* animator = shield->get<engine::Animator>())
            animator->setBool("shieldActive", false);
    invul = false;
}

}  // namespace game
