/*
 * Turns the world's objects and the shared grid into the picture of the field that the bot decides
 * on. LevelLookup keeps what outlasts a frame (ground, wall objects, tank components) and rebuilds
 * a piece only when a version, a size or a cell shows that it changed. See refreshes that lookup
 * first, copies its walls into the view if their stamp differs, then reads tanks, bullets, bonus
 * and player. The walls must come first because hiding under trees is judged on the copied ground,
 * and the player last because its bullets are counted from the list already read.
 */
#include "game/autoplay/BotFieldView.h"

#include <atomic>
#include <cmath>
#include <cstring>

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

// These codes mark who stands on a cell, not its ground, so the view reads them as 0, open floor.
bool IsTankCode(int code) {
    return code == cells::kSpawn || code == cells::kPlayer || code == cells::kEnemyBody;
}
bool IsWallCode(int code) {
    return code == cells::kBrick || code == cells::kSteel || code == cells::kBaseWall;
}

// Angles are matched exactly: 180 reads as Down, and so does a value such as 360 or -90, which is
// not brought into range first.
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
    // The longer of the two components decides, so a slightly tilted bullet still gets one of the
    // four ways; a tie goes to the vertical.
    const engine::Vec3 h = bullet.transform().rotation().rotate({0, -1, 0});
    if (std::abs(h.x) > std::abs(h.y)) return h.x > 0 ? Right : Left;
    return h.y > 0 ? Up : Down;
}

// The picture of the player's tank is turned by (0, 180, a): a = 0 up, 90 right, 180 down,
// 270 left.
Direction FacingOfPlayer(const PlayerController& controller) {
    // The index of the matching turn is cast straight to Direction, so this order must follow the
    // enum's. The quaternions are built once, on the first call.
    static const std::array<engine::Quat, 4> kTurns = {
        engine::Quat::euler(0, 180, 0), engine::Quat::euler(0, 180, 90),
        engine::Quat::euler(0, 180, 180), engine::Quat::euler(0, 180, 270)};
    if (!controller.playerSprite) return None;
    const engine::Quat q = controller.playerSprite->transform().localRotation();
    for (int i = 0; i < 4; ++i)
        if (engine::approxEqual(q, kTurns[size_t(i)])) return static_cast<Direction>(i);
    // A picture that matches none of the four turns gives None, which callers must handle:
    // ShootNow, for one, then starts its search with Up.
    return None;
}

}  // namespace

// True only if each cell the box touches is trees; a single other cell leaves the thing in sight.
// The 0.01 keeps a box that ends on a cell border from counting the next cell: one spanning cells
// 2 to 4 checks columns 2 and 3.
bool BotFieldView::UnderTrees(const engine::Rect& box) const {
    const int x0 = FloorOf(box.x / kCellUnits);
    const int x1 = FloorOf((box.xMax() - 0.01f) / kCellUnits);
    const int y0 = FloorOf(box.y / kCellUnits);
    const int y1 = FloorOf((box.yMax() - 0.01f) / kCellUnits);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (code(x, y) != cells::kTrees) return false;
    return true;
}

// Bit k of parts is the quarter at column k % 2, row k / 2 of the cell, and each quarter is kept
// twice, by column and by row, so both masks must change together. For cell (3, 5) with parts 4,
// only k = 2 is set: px = 6, py = 11, so columns_[6] gets bit 11 and rows_[11] gets bit 6.
void WallParts::set(int x, int y, int parts) {
    if (!CellMap::Inside(x, y)) return;
    cells_.set(x, y, parts);
    for (int k = 0; k < 4; ++k) {
        const int px = 2 * x + k % 2, py = 2 * y + k / 2;
        const uint64_t down = uint64_t{1} << py, across = uint64_t{1} << px;
        if (parts & (1 << k)) {
            columns_[size_t(px)] |= down;
            rows_[size_t(py)] |= across;
        } else {
            // Cleared bits matter as much as set ones, since a cell may be written again with
            // fewer parts.
            columns_[size_t(px)] &= ~down;
            rows_[size_t(py)] &= ~across;
        }
    }
}

// Brings the lookup up to date for this frame; walls() and loaded() are to be read after it. The
// ground, the wall objects and their standing parts are checked in turn, and each step may clear
// wallsValid_, which makes the walls be put together again at the end.
void LevelLookup::Refresh(engine::World& world) {
    if (world_ != &world) {
        world_ = &world;
        tagged_ = {&world.filedUnderTag("Enemy"), &world.filedUnderTag("Bullet"),
                   &world.filedUnderTag("Bonus"), &world.filedUnderTag("Player")};
    }
    // The tanks' footprints come and go in the grid all the time; the view leaves them out,
    // so it is made again only when a cell of the ground changes.
    const Grid& map = shared().map;
    const bool resized = !gridSeen_ || map.rows() != gridRows_ || map.columns() != gridColumns_;
    if (resized || !SameCells(map)) {
        // Called even when the size changed and its answer is not needed, because it is what
        // brings cells_ up to the grid for the next comparison.
        const bool sameGround = FollowGrid(map);
        if (resized || !sameGround) SeeGrid(map);
        gridRows_ = map.rows();
        gridColumns_ = map.columns();
    }
    // Must come before ReadStanding: when the wall objects are found anew, it makes that step read
    // them all again.
    FindWalls();
    ReadStanding();
    if (wallsValid_ && !ResistChanged()) return;
    wallsValid_ = true;
    // Shared by all lookups, so two sets of walls never carry the same stamp. The first stamp is
    // 1, which leaves 0 to mean that a view's walls match no stamp.
    static std::atomic<uint64_t> made{0};
    // The ground gives each wall as whole; SeeWalls then takes away the parts that no longer
    // stand. Working on a copy keeps ground_ as the grid's alone.
    walls_ = ground_;
    walls_.SeeWalls(*this);
    walls_.wallsMade_ = ++made;
    firsts_.clear();
    resists_.clear();
    if (seen_.empty()) return;
    // Only the base's walls turn to steel and back (the shovel's fortification); the
    // others resist or not as they were built.
    for (int i : wallCells_)
        if (const WallTrigger* first = seen_[size_t(i)].first;
            first && ground_.code(i % kSide, i / kSide) == cells::kBaseWall) {
            firsts_.push_back(first);
            resists_.push_back(first->isInvulnarable);
        }
}

// A switch of isInvulnarable need not change which parts stand, so it is polled here. Refresh asks
// only while the walls are still valid, when firsts_ matches the objects last read.
bool LevelLookup::ResistChanged() const {
    for (size_t n = 0; n < firsts_.size(); ++n)
        if (firsts_[n]->isInvulnarable != bool(resists_[n])) return true;
    return false;
}

// Reads which parts of each wall cell are active, with two shortcuts: nothing is done while the
// world's activity version stands still, and a cell is passed over while its own tree version
// does.
void LevelLookup::ReadStanding() {
    const uint64_t version = world_->activityVersion();
    if (seenValid_ && version == seenVersion_) return;
    seenValid_ = true;
    seenVersion_ = version;
    // The cells without a wall object stay so until the cells are found again.
    if (seen_.size() != byCell_.size() || foundAgain_) {
        // Negative standing means not read yet, so the tree version shortcut below cannot apply to
        // a cell that was just reset.
        seen_.assign(byCell_.size(), {});
        wallsValid_ = false;
    }
    foundAgain_ = false;
    // Mostly another object switched (a bullet, an explosion): the walls are made again
    // only when a cell's standing did change.
    for (const size_t i : withWall_) {
        const WallCell& wall = byCell_[i];
        Seen seen;
        if (const engine::Object* cell = wall.cell.get()) {
            // A part switched on or off, or gone, counts in its cell's tree: a cell whose
            // tree stands as it stood when it was read has its parts as they were.
            seen.tree = cell->treeVersion();
            if (seen_[i].standing >= 0 && seen.tree == seen_[i].tree) continue;
            seen.first = wall.first.get();
            // From here the cell counts as read: if it is inactive, 0 says that none of its parts
            // stand. With parts 0 and 3 active the mask becomes 1 + 8 = 9.
            seen.standing = 0;
            if (cell->activeSelf())
                for (size_t k = 0; k < 4; ++k)
                    if (const engine::Object* part = wall.parts[k].get();
                        part && part->activeSelf())
                        seen.standing |= 1 << k;
        }
        Seen& was = seen_[i];
        // The new tree version is stored either way, so an unrelated change in the tree costs one
        // reading and does not make the walls again.
        const bool same = seen.standing == was.standing && seen.first == was.first;
        was = seen;
        if (!same) wallsValid_ = false;
    }
}

namespace {

// The grid's cells over the field as one block, row-major, when the grid is the field's
// size; nothing otherwise.
const int* FieldBlock(const Grid& map) {
    // The size check is what allows indexing with y * kSide + x and comparing whole rows as
    // memory.
    return map.rows() == kSide && map.columns() == kSide ? map.cells() : nullptr;
}

// Grid takes the row first, so y comes before x. Cells beyond a smaller grid read as 0.
int CellOf(const Grid& map, const int* block, int x, int y) {
    if (block) return block[y * kSide + x];
    return map.inside(y, x) ? map.at(y, x) : 0;
}

}  // namespace

// What the grid's cells outside the field hold does not matter to the view.
bool LevelLookup::SameCells(const Grid& map) const {
    if (const int* block = FieldBlock(map))
        return std::memcmp(block, cells_.data(), sizeof cells_) == 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (CellOf(map, nullptr, x, y) != cells_[size_t(y * kSide + x)]) return false;
    return true;
}

// `cells_` agrees with `ground_` but for the tanks, so only the cells that changed need a
// look; all of them are followed, so that `cells_` stays the grid's.
bool LevelLookup::FollowGrid(const Grid& map) {
    // Tells whether the ground is unchanged, tanks left aside. A footprint leaving open floor
    // turns a tank code into 0, which the ground already holds, so the answer stays true; a brick
    // cell turning 0 makes it false.
    bool same = true;
    const int* block = FieldBlock(map);
    for (int y = 0; y < kSide; ++y) {
        // Mostly a tank's footprint moved: the rows it does not cover are as they were.
        const size_t row = size_t(y * kSide);
        if (block && std::memcmp(block + row, &cells_[row], kSide * sizeof(int)) == 0) continue;
        for (int x = 0; x < kSide; ++x) {
            const int c = CellOf(map, block, x, y);
            int& last = cells_[size_t(y * kSide + x)];
            if (c == last) continue;
            last = c;
            if ((IsTankCode(c) ? 0 : c) != ground_.code(x, y)) same = false;
        }
    }
    return same;
}

// Makes the ground from the grid and lists its wall cells as y * kSide + x, the same index that
// byCell_ and seen_ use.
void LevelLookup::SeeGrid(const Grid& map) {
    gridSeen_ = true;
    wallsValid_ = false;
    ground_ = BotFieldView(map);
    wallCells_.clear();
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (IsWallCode(ground_.code(x, y))) wallCells_.push_back(y * kSide + x);
}

// Ties each wall object and its parts to a grid cell. This walks all objects, so it is repeated
// only when the list's length or its first object differs from last time.
void LevelLookup::FindWalls() {
    const ObjectList& all = shared().allObject;
    if (looked_ && all.size() == listed_ && (all.empty() || first_.get() == all.front().get()))
        return;
    looked_ = true;
    seenValid_ = false;
    foundAgain_ = true;
    listed_ = all.size();
    first_ = all.empty() ? engine::Ref<engine::Object>() : all.front();
    byCell_.assign(size_t(kSide * kSide), {});
    const Grid& loaded = shared().mapFPlayer;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            loaded_.set(x, y, loaded.inside(y, x) ? loaded.at(y, x) : 0);
    // A counter apart from the walls' one: the loaded grid changes only here, so views copy it far
    // less often.
    static std::atomic<uint64_t> made{0};
    loadedMade_ = ++made;
    for (const auto& ref : all) {
        const engine::Object* o = ref.get();
        if (!o) continue;
        const engine::Vec3 p = o->transform().position();
        // The small addition absorbs rounding in positions that lie on a cell border: 4.9999 cells
        // becomes 5.0099 and falls in cell 5, not 4.
        const int x = static_cast<int>(std::floor(p.x / kCellUnits + 0.01f));
        const int y = static_cast<int>(std::floor(p.y / kCellUnits + 0.01f));
        if (x < 0 || y < 0 || x >= kSide || y >= kSide) continue;
        WallCell& wall = byCell_[size_t(y * kSide + x)];
        size_t k = 0;
        // The order of the children tagged "wall" gives the bit numbers used in standing. The
        // first one's WallTrigger speaks for the whole cell's resistance, and further ones after
        // the fourth are ignored.
        for (const auto& child : o->children()) {
            if (child->tag() != "wall" || k == 4) continue;
            if (k == 0) wall.first = engine::refOf(child->get<WallTrigger>());
            wall.parts[k++] = child->ref();
        }
        // Only an object with four such parts becomes a wall cell; without this reference it stays
        // out of withWall_ and its standing is not read.
        if (k == 4) wall.cell = ref;
    }
    withWall_.clear();
    for (size_t i = 0; i < byCell_.size(); ++i)
        if (byCell_[i].cell) withWall_.push_back(i);
}

// Finds a tank's components without searching the object each frame. The place remembered for its
// position in the tagged list is tried first, then all known tanks, then the object itself. The
// known pointer it returns is for use before the next call, which may move or drop entries.
LevelLookup::Tank LevelLookup::TankOf(engine::Object& enemy, size_t listed) {
    // The remembered place is only a hint, checked against the object before use, so a starting
    // value of 0 does no harm.
    if (listed >= placeOfListed_.size()) placeOfListed_.resize(listed + 1, 0);
    size_t& place = placeOfListed_[listed];
    if (place < tanks_.size() && tanks_[place].object.get() == &enemy) {
        KnownTank& known = tanks_[place];
        return {known.body.get(), known.movement.get(), &known};
    }
    for (size_t i = 0; i < tanks_.size(); ++i) {
        KnownTank& known = tanks_[i];
        if (!known.object) {  // gone: its place is free
            // The last entry fills the gap, and stepping i back makes the loop look at that moved
            // entry too.
            if (&known != &tanks_.back()) known = std::move(tanks_.back());
            tanks_.pop_back();
            --i;
            continue;
        }
        if (known.object.get() == &enemy) {
            place = i;
            return {known.body.get(), known.movement.get(), &known};
        }
    }
    Tank found{enemy.get<AITrigger>(), enemy.get<AIMovement>()};
    // Only a tank with both is kept: a part added later would not be seen otherwise.
    if (found.body && found.movement) {
        KnownTank& known = tanks_.emplace_back();
        known.object = enemy.ref();
        known.body = engine::refOf(found.body);
        known.movement = engine::refOf(found.movement);
        found.known = &tanks_.back();
        place = tanks_.size() - 1;
    }
    return found;
}

// Remembers one player and its controller. If none was found, the object is searched again on the
// next call.
const PlayerController* LevelLookup::ControllerOf(engine::Object& player) {
    if (PlayerController* known = controller_.get(); known && player_.get() == &player)
        return known;
    PlayerController* found = player.get<PlayerController>();
    player_ = player.ref();
    controller_ = engine::refOf(found);
    return found;
}

// Needs a tank with a movement, which SeeTanks makes sure of. Facing() is asked again only when
// the sprite or its rotation differs from the last reading; a tank that is not kept is asked each
// time.
int LevelLookup::FacingOf(const Tank& tank) {
    const AIMovement& movement = *tank.movement;
    KnownTank* known = tank.known;
    if (!known) return movement.Facing();
    const engine::Object* sprite = movement.AISprite;
    const engine::Quat turn = sprite ? sprite->transform().localRotation() : engine::Quat{};
    // Bit for bit the same turn reads as the same facing.
    if (known->facing < 0 || known->sprite != sprite ||
        std::memcmp(&known->turn, &turn, sizeof turn) != 0) {
        known->sprite = sprite;
        known->turn = turn;
        known->facing = movement.Facing();
    }
    return known->facing;
}

// An empty answer means that no object tells about this cell. resist is written only when there is
// a WallTrigger to ask, so the caller's own value otherwise holds.
std::optional<int> LevelLookup::Standing(int x, int y, bool& resist) const {
    if (x < 0 || y < 0 || x >= kSide || y >= kSide || seen_.empty()) return std::nullopt;
    const Seen& seen = seen_[size_t(y * kSide + x)];
    if (seen.standing < 0) return std::nullopt;
    if (seen.first) resist = seen.first->isInvulnarable;
    return seen.standing;
}

// The view of a grid alone, with each wall whole. loaded_ keeps the raw codes, tanks included.
BotFieldView::BotFieldView(const Grid& map) {
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int c = map.inside(y, x) ? map.at(y, x) : 0;
            terrain_.set(x, y, IsTankCode(c) ? 0 : c);
            parts_.set(x, y, IsWallCode(c) ? kAllParts : 0);
            steel_.set(x, y, c == cells::kSteel ? 1 : 0);
            loaded_.set(x, y, c);
        }
    // A second pass, since OpenUnder reads neighbouring cells that must be filled first. A tank at
    // anchor (x, y) also covers x + 1 and y - 1, hence x from 0 to 24 and y from 1 to 25.
    for (int y = 1; y <= 25; ++y)
        for (int x = 0; x <= 24; ++x)
            drivable_.set(x, y, OpenUnder({x, y}) ? 1 : 0);
}

// Lets a caller change a wall in this view alone. Dropping the stamp forces StartFrom to copy the
// real walls again. The ground opens only when the last part goes; a wall with one part left still
// blocks a tank.
void BotFieldView::setParts(int x, int y, int parts) {
    wallsMade_ = 0;
    parts_.set(x, y, parts);
    if (parts == 0 && IsWallCode(code(x, y))) {
        terrain_.set(x, y, 0);
        MarkDrivableAround(x, y);
    }
}

// The anchors whose tank covers the cell (x, y).
void BotFieldView::MarkDrivableAround(int x, int y) {
    // For cell (5, 5) these are the anchors (4, 5), (5, 5), (4, 6) and (5, 6); each is tested
    // afresh because another of its cells may still block it.
    for (int ay = y; ay <= y + 1; ++ay)
        for (int ax = x - 1; ax <= x; ++ax)
            if (ax >= 0 && ax <= 24 && ay >= 1 && ay <= 25)
                drivable_.set(ax, ay, OpenUnder({ax, ay}) ? 1 : 0);
}

bool BotFieldView::OpenUnder(Cell a) const {
    for (Cell c :
         {Cell{a.x, a.y}, Cell{a.x + 1, a.y}, Cell{a.x, a.y - 1}, Cell{a.x + 1, a.y - 1}}) {
        if (!cells::OpenGround(code(c.x, c.y))) return false;
    }
    return true;
}

BotFieldView BotFieldView::See(engine::World& world, LevelLookup& level,
                               const BotFieldView* previous, float frameTime) {
    BotFieldView view;
    See(view, world, level, previous, frameTime);
    return view;
}

// Readies a view that still holds an older frame. All that belongs to one frame is reset here, so
// a frame without a player or a bonus does not show the old one.
void BotFieldView::StartFrom(const BotFieldView& walls) {
    // The view seen two frames ago mostly had these walls already.
    if (wallsMade_ == 0 || wallsMade_ != walls.wallsMade_) {
        terrain_ = walls.terrain_;
        parts_ = walls.parts_;
        steel_ = walls.steel_;
        drivable_ = walls.drivable_;
        wallsMade_ = walls.wallsMade_;
    }
    enemies.clear();
    bullets.clear();
    bonus.reset();
    present = false;
    me = TankSight{};
    myCell = Cell{};
    tankLevel = 1;
    canSteer = false;
    myBulletsInFlight = 0;
    tracked_.clear();
}

// previous must be a different view from the one being filled: StartFrom clears tracked_ before
// SeeTanks looks up the earlier positions in previous.
void BotFieldView::See(BotFieldView& view, engine::World& world, LevelLookup& level,
                       const BotFieldView* previous, float frameTime) {
    level.Refresh(world);
    view.StartFrom(level.walls());
    if (view.loadedMade_ == 0 || view.loadedMade_ != level.loadedMade()) {
        view.loaded_ = level.loaded();
        view.loadedMade_ = level.loadedMade();
    }
    const LevelLookup::Tagged& tagged = level.tagged();
    view.SeeTanks(level, *tagged.enemies, previous, frameTime);
    view.SeeBullets(*tagged.bullets);
    view.SeeBonus(*tagged.bonuses);
    // With no active player, SeeMe leaves present false, and the bot then presses nothing that
    // frame.
    engine::Object* player = engine::Stage::firstActive(*tagged.players);
    view.SeeMe(player, player ? level.ControllerOf(*player) : nullptr);
}

// Lays the objects' state over the grid's walls. Only parts_ and steel_ change; the ground codes
// and drivable_ stay as the grid gives them.
void BotFieldView::SeeWalls(const LevelLookup& level) {
    for (int i : level.wallCells()) {
        const int x = i % kSide, y = i / kSide;
        bool resists = code(x, y) == cells::kSteel;  // the objects may tell otherwise
        // A grid without objects: the cell counts as whole.
        if (const std::optional<int> standing = level.Standing(x, y, resists)) {
            if (*standing != parts_.at(x, y)) parts_.set(x, y, *standing);
            steel_.set(x, y, resists ? 1 : 0);
        }
    }
}

void BotFieldView::SeeTanks(LevelLookup& level, const std::vector<engine::Object*>& tagged,
                            const BotFieldView* previous, float frameTime) {
    for (size_t listed = 0; listed < tagged.size(); ++listed) {
        engine::Object* enemy = tagged[listed];
        if (!enemy->activeInHierarchy()) continue;
        const LevelLookup::Tank tank = level.TankOf(*enemy, listed);
        const AITrigger* body = tank.body;
        if (!body || body->dead) continue;
        const AIMovement* movement = tank.movement;
        TankSight t;
        t.at = enemy->transform().position().xy();
        // A tank wholly under trees is neither listed nor tracked, so in the first frame after it
        // comes out no velocity is worked out for it.
        if (UnderTrees(t.box())) continue;
        t.facing = movement ? DirectionOfAngle(LevelLookup::FacingOf(tank)) : Down;
        t.kind = body->tankLevel;
        t.health = body->health;
        t.shielded = movement && movement->invul;
        t.id = enemy;
        // Velocity comes from two sightings: 2 units further in 0.02 s gives 100 units a second.
        // The frameTime test avoids dividing by zero when the game stands still.
        if (previous && frameTime > 0)
            for (const Tracked& seen : previous->tracked_)
                if (seen.id == enemy) t.velocity = (t.at - seen.at) / frameTime;
        enemies.push_back(t);
        tracked_.push_back({enemy, t.at});
    }
}

void BotFieldView::SeeBullets(const std::vector<engine::Object*>& tagged) {
    for (engine::Object* bullet : tagged) {
        if (!bullet->activeInHierarchy()) continue;
        const auto* flight = bullet->get<BulletController>();
        if (!flight) continue;
        BulletSight b;
        b.at = bullet->transform().position().xy();
        // Only enemy bullets can be hidden by trees. The player's own stay listed, because SeeMe
        // counts them to tell whether the gun may fire.
        if (flight->AIOwner && UnderTrees({b.at.x - 4, b.at.y - 4, 8, 8})) continue;
        b.heading = HeadingOf(*bullet);
        // Brings the speed to world units a second, the measure IncomingBullet divides distances
        // by: a bulletSpeed of 60 becomes 480.
        b.speed = flight->bulletSpeed * 8;
        b.enemy = flight->AIOwner;
        bullets.push_back(b);
    }
}

void BotFieldView::SeeBonus(const std::vector<engine::Object*>& tagged) {
    for (engine::Object* found : tagged) {
        if (!found->activeInHierarchy()) continue;
        // A picked-up or outlived bonus waits far off the field.
        const engine::Vec2 p = found->transform().position().xy();
        if (p.x < 0 || p.y < 0 || p.x > kFieldUnits || p.y > kFieldUnits) continue;
        const auto* trigger = found->get<BonusesTrigger>();
        // If several bonuses lie on the field, the last in the list is kept. One without a trigger
        // counts as Base_Defense.
        bonus = BonusSight{p, trigger ? trigger->type : Types::Base_Defense};
    }
}

void BotFieldView::SeeMe(engine::Object* player, const PlayerController* controller) {
    if (!player) return;
    present = true;
    me.at = player->transform().position().xy();
    me.facing = controller ? FacingOfPlayer(*controller) : None;
    me.shielded = controller && controller->invul;
    // The cell and the tank level come from the shared state, not from the position read above.
    myCell = {shared().playerX, shared().playerY};
    tankLevel = shared().playerTankLevel;
    canSteer = shared().permissionActions;
    // Counted from this view's list, so SeeBullets must have run. WeaponReady asks for 0 here
    // below tank level 3, and for fewer than 2 from there on.
    myBulletsInFlight = 0;
    for (const BulletSight& b : bullets)
        if (!b.enemy) ++myBulletsInFlight;
}

}  // namespace game
