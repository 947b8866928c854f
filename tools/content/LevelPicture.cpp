/*
 * Turns a game level grid into a picture with one pixel per cell and back, using the colours in
 * the game's table of cells. Both directions turn the rows over, because grid row 0 is the bottom
 * and picture row 0 the top. Reading checks the size first, then looks up each pixel and gives up
 * at the first without a match, so a caller gets a whole grid or none.
 */
#include "tools/content/LevelPicture.h"

#include <sstream>

namespace tools {

namespace {

using game::LevelCell;
using game::LevelGrid;
using game::cells::Kind;

Color32 colourOf(const Kind& kind) {
    return {kind.colour.r, kind.colour.g, kind.colour.b, 255};
}

}  // namespace

Raster LevelPicture::toPicture(const LevelGrid& grid) {
    Raster picture(LevelGrid::kSize, LevelGrid::kSize);
    for (int row = 0; row < LevelGrid::kSize; ++row)
        for (int column = 0; column < LevelGrid::kSize; ++column)
            picture.set(column, LevelGrid::kSize - 1 - row, colorOf(grid.at(column, row)));
    return picture;
}

std::optional<LevelGrid> LevelPicture::fromPicture(const Raster& picture, std::string* problem) {
    auto fail = [&](const std::string& why) -> std::optional<LevelGrid> {
        // `problem` may be null, for a caller that needs no reason.
        if (problem) *problem = why;
        return std::nullopt;
    };
    constexpr int n = LevelGrid::kSize;
    if (picture.width() != n || picture.height() != n) {
        std::ostringstream why;
        why << "is " << picture.width() << " x " << picture.height() << ", not 26 x 26";
        return fail(why.str());
    }
    LevelGrid grid;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            Color32 c = picture.at(x, y);
            auto cell = cellOfColor(c);
            if (!cell) {
                std::ostringstream why;
                why << "pixel (" << x << ", " << y << " from the top) has the unknown colour ("
                    << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
                return fail(why.str());
            }
            // y = 0 fills row 25 and y = 25 fills row 0, undoing the turn in toPicture.
            grid.set(x, n - 1 - y, *cell);
        }
    }
    return grid;
}

Color32 LevelPicture::colorOf(LevelCell cell) {
    const Kind* kind = game::cells::KindOfCode(static_cast<int>(cell));
    return colourOf(kind && kind->painted ? *kind : game::cells::kKinds[0]);
}

std::optional<LevelCell> LevelPicture::cellOfColor(Color32 color) {
    if (color.a != 255) return std::nullopt;
    // Should two painted kinds share a colour, the earlier one in the table wins.
    for (const Kind& kind : game::cells::kKinds)
        if (kind.painted && colourOf(kind) == color) return static_cast<LevelCell>(kind.code);
    return std::nullopt;
}

}  // namespace tools
