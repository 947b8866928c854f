/*
 * Stores a level's cells row by row from the bottom and converts them to pictures and source
 * characters through the game's table of kinds. Writing a picture and reading one both turn the
 * rows over, since a picture counts from the top. Reading looks up each pixel's colour and stops
 * at the first that matches no painted kind. Kinds that are not painted are filtered out in both
 * directions, so neither a picture nor a source character can bring one in.
 */
#include "tools/content/LevelGrid.h"

#include <sstream>

namespace tools {

namespace {

using game::cells::Kind;

// The kinds a level picture may hold: those written only during play are no source's.
const Kind* paintedKind(const Kind* kind) {
    return kind && kind->painted ? kind : nullptr;
}

Color32 colourOf(const Kind& kind) {
    return {kind.colour.r, kind.colour.g, kind.colour.b, 255};
}

size_t indexOf(int column, int row) {
    return static_cast<size_t>(row * LevelGrid::kSize + column);
}

}  // namespace

LevelGrid::LevelGrid() {
    cells_.fill(Cell::Empty);
}

Cell LevelGrid::at(int column, int row) const {
    // Checked before indexing: column 26 of row 0 would otherwise become index 26, which is column
    // 0 of row 1.
    if (column < 0 || row < 0 || column >= kSize || row >= kSize) return Cell::Steel;
    return cells_[indexOf(column, row)];
}

void LevelGrid::set(int column, int row, Cell cell) {
    if (column < 0 || row < 0 || column >= kSize || row >= kSize) return;
    cells_[indexOf(column, row)] = cell;
}

Raster LevelGrid::toPicture() const {
    Raster picture(kSize, kSize);
    // Row 0 goes to the last pixel row, y = 25, and row 25 to y = 0.
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column)
            picture.set(column, kSize - 1 - row, colorOf(at(column, row)));
    return picture;
}

std::optional<LevelGrid> LevelGrid::fromPicture(const Raster& picture, std::string* problem) {
    auto fail = [&](const std::string& why) -> std::optional<LevelGrid> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    if (picture.width() != kSize || picture.height() != kSize) {
        std::ostringstream why;
        why << "is " << picture.width() << " x " << picture.height() << ", not 26 x 26";
        return fail(why.str());
    }
    LevelGrid grid;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Color32 c = picture.at(x, y);
            auto cell = cellOfColor(c);
            if (!cell) {
                std::ostringstream why;
                // int{} makes the channels print as numbers; a uint8_t would go out as a
                // character.
                why << "pixel (" << x << ", " << y << " from the top) has the unknown colour ("
                    << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
                return fail(why.str());
            }
            grid.set(x, kSize - 1 - y, *cell);
        }
    }
    return grid;
}

Color32 LevelGrid::colorOf(Cell cell) {
    // A cell whose code has no painted kind takes the table's first entry, here and in charOf, so
    // converting back does not restore such a cell.
    const Kind* kind = paintedKind(game::cells::KindOfCode(static_cast<int>(cell)));
    return colourOf(kind ? *kind : game::cells::kKinds[0]);
}

std::optional<Cell> LevelGrid::cellOfColor(Color32 color) {
    // colourOf gives each kind alpha 255, so a see-through pixel can match none of them.
    if (color.a != 255) return std::nullopt;
    for (const Kind& kind : game::cells::kKinds)
        if (kind.painted && colourOf(kind) == color) return static_cast<Cell>(kind.code);
    return std::nullopt;
}

std::optional<Cell> LevelGrid::cellOfChar(char c) {
    if (const Kind* kind = paintedKind(game::cells::KindOfSymbol(c)))
        return static_cast<Cell>(kind->code);
    return std::nullopt;
}

char LevelGrid::charOf(Cell cell) {
    const Kind* kind = paintedKind(game::cells::KindOfCode(static_cast<int>(cell)));
    return (kind ? *kind : game::cells::kKinds[0]).symbol;
}

bool LevelGrid::enterable(Cell cell) {
    return game::cells::OpenGround(static_cast<int>(cell));
}

}  // namespace tools
