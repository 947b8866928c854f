/*
 * Draws the field from pictures that onCreate() builds once, under the component's own object;
 * after that, Show() and ShowCursor() only change sprites, switch pictures on or off and move the
 * cursor. The looks must therefore be set before onCreate() runs, and onCreate() must run before
 * Show(), which indexes the cells it made. CellAt() and ScreenPointOf() are inverse mappings
 * between screen pixels and cells, both going through the camera's view and viewport.
 */
#include "game/editor/FieldView.h"

#include <cmath>

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"
#include "game/world/Cells.h"

namespace game {

namespace {

constexpr int n = LevelGrid::kSize;
constexpr float kCell = cells::kCellSize;

// In front of the field's tiles: what stands on them, the shade, the marks, the cursor.
constexpr float kTileDepth = 50, kUnderDepth = 51, kStandingDepth = 30, kShadeDepth = 20,
                kLockDepth = 19, kMarkDepth = 18, kCursorDepth = 10;

// Row 0 is the bottom row, so cell (12, 13) has its middle 12.5 cells right of the field's corner
// and 13.5 cells above it.
engine::Vec2 CentreOf(int column, int row) {
    return {kCell * static_cast<float>(column) + kCell / 2,
            kCell * static_cast<float>(row) + kCell / 2};
}

// The middle of a tank's two cells by two, anchored at its left column and upper row.
engine::Vec2 FootprintCentre(CellPos anchor) {
    // The anchor (12, 1) covers columns 12 and 13 and rows 1 and 0, so its middle is the corner
    // they share, at 13 cells across and 1 up.
    return {kCell * static_cast<float>(anchor.column + 1), kCell * static_cast<float>(anchor.row)};
}

}  // namespace

engine::SpriteRenderer& FieldView::Picture(const char* name, const engine::Sprite* sprite,
                                           engine::Vec2 at, float depth) {
    // Being a child with a local position, each picture follows the field's object when that
    // moves.
    engine::Object& o = world().create(name, &object());
    o.transform().setLocalPosition({at.x, at.y, depth});
    return o.add<engine::SpriteRenderer>(sprite);
}

void FieldView::onCreate() {
    world().beginBatch();
    cells_.resize(size_t(n * n));
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const engine::Vec2 at = CentreOf(column, row);
            // Stored row by row, the same order in which Show() reads both these pictures and the
            // reached flags.
            CellPictures& cell = cells_[size_t(row * n + column)];
            cell.tile = engine::refOf(&Picture("Cell", looks.ground, at, kTileDepth));
            // One step deeper than the tile, so the ground shows only through the gaps of a tree
            // tile.
            cell.under = engine::refOf(&Picture("Under", looks.ground, at, kUnderDepth));
            cell.shade = engine::refOf(&Picture("Shade", looks.shade, at, kShadeDepth));
            cell.under->setEnabled(false);
            cell.shade->setEnabled(false);
        }
    AddFixedPieces();
    cursor_ = engine::refOf(&Picture("Cursor", looks.cursor, CentreOf(12, 13), kCursorDepth));
    cursor_->setEnabled(false);
    world().endBatch();
}

// The spawn points' enemies, the player's tank at its start and the base, each with its lock.
void FieldView::AddFixedPieces() {
    auto lockAt = [&](CellPos corner) {
        const engine::Vec2 c = CentreOf(corner.column, corner.row);
        // Shifted left and up from the cell's middle, towards its outer corner.
        Picture("Lock", looks.lock, {c.x - 8, c.y + 8}, kLockDepth);
    };
    for (size_t i = 0; i < 3; ++i) {
        const CellPos spawn = LevelChecker::kSpawns[i];
        engine::SpriteRenderer& enemy =
            Picture("Spawn Point", looks.enemy, FootprintCentre(spawn), kStandingDepth);
        enemy.color = {1, 1, 1, 0.55f};
        enemy.object().transform().setLocalRotation(engine::Quat::euler(0, 0, 180));
        blocked_[i] =
            engine::refOf(&Picture("Blocked", looks.blocked, FootprintCentre(spawn), kMarkDepth));
        blocked_[i]->setEnabled(false);
        lockAt(spawn);
    }
    Picture("Player Start", looks.player, FootprintCentre(LevelChecker::kPlayerStart),
            kStandingDepth)
        .color = {1, 1, 1, 0.55f};
    lockAt(LevelChecker::kPlayerStart);
    Picture("Base", looks.base, FootprintCentre({12, 1}), kStandingDepth);
    // The base itself starts at (12, 1); this is the cell diagonally up and left of it, the corner
    // of the ring around it.
    lockAt({11, 2});
}

void FieldView::Show(const LevelGrid& grid, const LevelChecker::CellFlags& reached,
                     const Blocked& blocked) {
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const LevelCell cell = grid.at(column, row);
            const engine::Sprite* tile = looks.ground;
            switch (cell) {
                case LevelCell::Brick:
                case LevelCell::BaseWall:
                    tile = looks.brick;
                    break;
                case LevelCell::Steel:
                    tile = looks.steel;
                    break;
                case LevelCell::Water:
                    tile = looks.water;
                    break;
                case LevelCell::Ice:
                    tile = looks.ice;
                    break;
                case LevelCell::Trees:
                    tile = looks.trees;
                    break;
                // Kinds without a tile of their own, such as empty ground, spawn points and the
                // base, show plain ground; the pieces of AddFixedPieces() stand over the fixed
                // ones.
                default:
                    break;
            }
            CellPictures& pictures = cells_[size_t(row * n + column)];
            if (engine::SpriteRenderer* r = pictures.tile.get()) r->sprite = tile;
            if (engine::SpriteRenderer* r = pictures.under.get())
                r->setEnabled(cell == LevelCell::Trees);
            // Only ground that a tank could enter is shaded: a steel cell is not marked as
            // unreachable merely because no tank gets there.
            const bool shaded = LevelGrid::enterable(cell) && !reached[size_t(row * n + column)];
            if (engine::SpriteRenderer* r = pictures.shade.get()) r->setEnabled(shaded);
        }
    for (size_t i = 0; i < blocked_.size(); ++i)
        if (engine::SpriteRenderer* r = blocked_[i].get()) r->setEnabled(blocked[i]);
}

void FieldView::ShowCursor(CellPos at, bool shown) {
    engine::SpriteRenderer* cursor = cursor_.get();
    if (!cursor) return;
    cursor->setEnabled(shown);
    // The position is updated even while hidden, so the cursor is in the right place when it is
    // next shown.
    const engine::Vec2 c = CentreOf(at.column, at.row);
    cursor->object().transform().setLocalPosition({c.x, c.y, kCursorDepth});
}

std::optional<CellPos> FieldView::CellAt(engine::Vec2 screen) const {
    const engine::Camera* eye = camera.get();
    if (!eye) return std::nullopt;
    const engine::Graphics& g = world().graphics();
    const float w = static_cast<float>(g.screenWidth()), h = static_cast<float>(g.screenHeight());
    const engine::Rect view = eye->worldView(w, h), pixels = eye->pixelViewport(w, h);
    // An empty viewport has no cells to find, and its size is a divisor below.
    if (pixels.w <= 0 || pixels.h <= 0) return std::nullopt;
    const engine::Vec3 origin = object().transform().position();
    // Pixels become world units relative to the field's corner. With a viewport that starts at
    // pixel 100 and is 800 wide, showing 400 units, a point at pixel 300 lies 200 pixels in, so
    // 100 units right of the view's left edge.
    const float x = view.x + (screen.x - pixels.x) * view.w / pixels.w - origin.x;
    const float y = view.y + (screen.y - pixels.y) * view.h / pixels.h - origin.y;
    // Rounding down matters left of and below the field: a quarter of a cell outside gives -1,
    // which is refused below, where a plain cast would give 0 and hit the edge cell.
    const int column = static_cast<int>(std::floor(x / kCell));
    const int row = static_cast<int>(std::floor(y / kCell));
    if (column < 0 || row < 0 || column >= n || row >= n) return std::nullopt;
    return CellPos{column, row};
}

engine::Vec2 FieldView::ScreenPointOf(CellPos cell) const {
    const engine::Camera* eye = camera.get();
    if (!eye) return {};
    const engine::Graphics& g = world().graphics();
    const float w = static_cast<float>(g.screenWidth()), h = static_cast<float>(g.screenHeight());
    const engine::Rect view = eye->worldView(w, h), pixels = eye->pixelViewport(w, h);
    const engine::Vec3 origin = object().transform().position();
    const engine::Vec2 c = CentreOf(cell.column, cell.row);
    // The steps of CellAt() in reverse, aimed at the cell's middle so that rounding cannot land
    // the point in a neighbour.
    return {pixels.x + (c.x + origin.x - view.x) * pixels.w / view.w,
            pixels.y + (c.y + origin.y - view.y) * pixels.h / view.h};
}

}  // namespace game
