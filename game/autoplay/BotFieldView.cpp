#include "game/autoplay/BotFieldView.h"

#include <cmath>

#include "engine/object/Object.h"
#include "engine/world/World.h"
#include "game/bonuses/BonusesTrigger.h"
#include "game/combat/BulletController.h"
#include "game/combat/WallTrigger.h"
#include "game/enemies/AIMovement.h"
#include "game/enemies/AITrigger.h"
#include "game/player/PlayerController.h"
#include "game/world/Cells.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

constexpr int kSide = cells::kLevelSize;

bool IsTankCode(int code) {
    return code == cells::kSpawn || code == cells::kPlayer || code == cells::kEnemyBody;
}
bool IsWallCode(int code) {
    return code == cells::kBrick || code == cells::kSteel || code == cells::kBaseWall;
}

Direction DirectionOfAngle(int angle) {
    switch (angle) {
        case 0:
            return Up;
        case 90:
            return Right;
        case 270:
            return Left;
        default:
            return Down;
    }
}

// A bullet flies along its own -y axis.
Direction HeadingOf(const engine::Object& bullet) {
    const engine::Vec3 h = bullet.transform().rotation().rotate({0, -1, 0});
    if (std::abs(h.x) > std::abs(h.y)) return h.x > 0 ? Right : Left;
    return h.y > 0 ? Up : Down;
}

// The picture of the player's tank is turned by (0, 180, a): a = 0 up, 90 right, 180 down,
// 270 left.
Direction FacingOfPlayer(const PlayerController& controller) {
    if (!controller.playerSprite) return None;
    const engine::Quat q = controller.playerSprite->transform().localRotation();
    for (int i = 0; i < 4; ++i)
        if (engine::approxEqual(q, engine::Quat::euler(0, 180, 90.f * static_cast<float>(i))))
            return static_cast<Direction>(i);
    return None;
}

}  // namespace

bool BotFieldView::UnderTrees(const engine::Rect& box) const {
    const int x0 = static_cast<int>(std::floor(box.x / kCellUnits));
    const int x1 = static_cast<int>(std::floor((box.xMax() - 0.01f) / kCellUnits));
    const int y0 = static_cast<int>(std::floor(box.y / kCellUnits));
    const int y1 = static_cast<int>(std::floor((box.yMax() - 0.01f) / kCellUnits));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (code(x, y) != cells::kTrees) return false;
    return true;
}

void LevelLookup::Refresh() {
    const ObjectList& all = shared().allObject;
    if (looked_ && all.size() == listed_ && (all.empty() || first_.get() == all.front().get()))
        return;
    looked_ = true;
    listed_ = all.size();
    first_ = all.empty() ? engine::Ref<engine::Object>() : all.front();
    byCell_.assign(size_t(kSide * kSide), {});
    const Grid& loaded = shared().mapFPlayer;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            loaded_.set(x, y, loaded.inside(y, x) ? loaded.at(y, x) : 0);
    for (const auto& ref : all) {
        const engine::Object* o = ref.get();
        if (!o) continue;
        const engine::Vec3 p = o->transform().position();
        const int x = static_cast<int>(std::floor(p.x / kCellUnits + 0.01f));
        const int y = static_cast<int>(std::floor(p.y / kCellUnits + 0.01f));
        if (x < 0 || y < 0 || x >= kSide || y >= kSide) continue;
        WallCell& wall = byCell_[size_t(y * kSide + x)];
        size_t k = 0;
        for (const auto& child : o->children()) {
            if (child->tag() != "wall" || k == 4) continue;
            if (k == 0) wall.first = engine::refOf(child->get<WallTrigger>());
            wall.parts[k++] = child->ref();
        }
        if (k == 4) wall.cell = ref;
    }
}

std::optional<int> LevelLookup::Standing(int x, int y, bool& resist) const {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide || byCell_.empty()) return std::nullopt;
    const WallCell& wall = byCell_[size_t(y * kSide + x)];
    const engine::Object* cell = wall.cell.get();
    if (!cell) return std::nullopt;
    if (const WallTrigger* first = wall.first.get()) resist = first->isInvulnarable;
    if (!cell->activeSelf()) return 0;
    int standing = 0;
    for (size_t k = 0; k < 4; ++k)
        if (const engine::Object* part = wall.parts[k].get(); part && part->activeSelf())
            standing |= 1 << k;
    return standing;
}

Cell TankSight::anchor() const {
    return {static_cast<int>(std::lround(at.x / kCellUnits)),
            static_cast<int>(std::lround(at.y / kCellUnits))};
}

BotFieldView::BotFieldView(const Grid& map) {
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int c = map.inside(y, x) ? map.at(y, x) : 0;
            terrain_.set(x, y, IsTankCode(c) ? 0 : c);
            parts_.set(x, y, IsWallCode(c) ? kAllParts : 0);
            steel_.set(x, y, c == cells::kSteel ? 1 : 0);
            loaded_.set(x, y, c);
        }
}

void BotFieldView::setParts(int x, int y, int parts) {
    parts_.set(x, y, parts);
    if (parts == 0 && IsWallCode(code(x, y))) terrain_.set(x, y, 0);
}

bool BotFieldView::drivable(Cell a) const {
    if (a.x < 0 || a.x > 24 || a.y < 1 || a.y > 25) return false;
    for (Cell c :
         {Cell{a.x, a.y}, Cell{a.x + 1, a.y}, Cell{a.x, a.y - 1}, Cell{a.x + 1, a.y - 1}}) {
        if (!cells::OpenGround(code(c.x, c.y))) return false;
    }
    return true;
}

BotFieldView BotFieldView::See(engine::World& world, LevelLookup& level,
                               const BotFieldView* previous, float frameTime) {
    BotFieldView view(shared().map);
    level.Refresh();
    view.loaded_ = level.loaded();
    view.SeeWalls(level);
    view.SeeTanks(world, previous, frameTime);
    view.SeeBullets(world);
    view.SeeBonus(world);
    view.SeeMe(world);
    return view;
}

void BotFieldView::SeeWalls(const LevelLookup& level) {
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int c = code(x, y);
            if (!IsWallCode(c)) continue;
            bool resists = c == cells::kSteel;  // the objects may tell otherwise
            // A grid without objects: the cell counts as whole.
            if (const std::optional<int> standing = level.Standing(x, y, resists)) {
                parts_.set(x, y, *standing);
                steel_.set(x, y, resists ? 1 : 0);
            }
        }
}

void BotFieldView::SeeTanks(engine::World& world, const BotFieldView* previous, float frameTime) {
    for (engine::Object* enemy : world.findAllWithTag("Enemy")) {
        const auto* body = enemy->get<AITrigger>();
        if (!body || body->dead) continue;
        const auto* movement = enemy->get<AIMovement>();
        TankSight t;
        t.at = enemy->transform().position().xy();
        if (UnderTrees(t.box())) continue;
        t.facing = movement ? DirectionOfAngle(movement->Facing()) : Down;
        t.kind = body->tankLevel;
        t.health = body->health;
        t.shielded = movement && movement->invul;
        t.id = enemy;
        if (previous && frameTime > 0)
            for (const Tracked& seen : previous->tracked_)
                if (seen.id == enemy) t.velocity = (t.at - seen.at) / frameTime;
        enemies.push_back(t);
        tracked_.push_back({enemy, t.at});
    }
}

void BotFieldView::SeeBullets(engine::World& world) {
    for (engine::Object* bullet : world.findAllWithTag("Bullet")) {
        const auto* flight = bullet->get<BulletController>();
        if (!flight) continue;
        BulletSight b;
        b.at = bullet->transform().position().xy();
        if (flight->AIOwner && UnderTrees({b.at.x - 4, b.at.y - 4, 8, 8})) continue;
        b.heading = HeadingOf(*bullet);
        b.speed = flight->bulletSpeed * 8;
        b.enemy = flight->AIOwner;
        bullets.push_back(b);
    }
}

void BotFieldView::SeeBonus(engine::World& world) {
    for (engine::Object* found : world.findAllWithTag("Bonus")) {
        // A picked-up or outlived bonus waits far off the field.
        const engine::Vec2 p = found->transform().position().xy();
        if (p.x < 0 || p.y < 0 || p.x > kFieldUnits || p.y > kFieldUnits) continue;
        const auto* trigger = found->get<BonusesTrigger>();
        bonus = BonusSight{p, trigger ? trigger->type : Types::Base_Defense};
    }
}

void BotFieldView::SeeMe(engine::World& world) {
    engine::Object* player = world.findWithTag("Player");
    if (!player) return;
    const auto* controller = player->get<PlayerController>();
    present = true;
    me.at = player->transform().position().xy();
    me.facing = controller ? FacingOfPlayer(*controller) : None;
    me.shielded = controller && controller->invul;
    myCell = {shared().playerX, shared().playerY};
    tankLevel = shared().playerTankLevel;
    canSteer = shared().permissionActions;
    myBulletsInFlight = 0;
    for (const BulletSight& b : bullets)
        if (!b.enemy) ++myBulletsInFlight;
}

}  // namespace game
