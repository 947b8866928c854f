#include "tools/content/LevelGrid.h"

#include <sstream>

namespace tools {

namespace {

struct CellInfo {
    Cell cell;
    char symbol;
    Color32 color;
};

constexpr std::array<CellInfo, 9> kCells{{
    {Cell::Empty, '.', {0, 0, 0, 255}},
    {Cell::Brick, '#', {156, 74, 0, 255}},
    {Cell::Steel, '@', {188, 188, 188, 255}},
    {Cell::Spawn, 'S', {255, 0, 255, 255}},
    {Cell::BaseWall, 'b', {228, 92, 16, 255}},
    {Cell::Trees, 'T', {0, 148, 0, 255}},
    {Cell::Water, '~', {0, 88, 248, 255}},
    {Cell::Ice, '_', {216, 248, 248, 255}},
    {Cell::Base, 'E', {255, 216, 0, 255}},
}};

const CellInfo& infoOf(Cell cell) {
    for (const auto& info : kCells)
        if (info.cell == cell) return info;
    return kCells[0];
}

size_t indexOf(int column, int row) {
    return static_cast<size_t>(row * LevelGrid::kSize + column);
}

}  // namespace

LevelGrid::LevelGrid() {
    cells_.fill(Cell::Empty);
}

Cell LevelGrid::at(int column, int row) const {
    if (column < 0 || row < 0 || column >= kSize || row >= kSize) return Cell::Steel;
    return cells_[indexOf(column, row)];
}

void LevelGrid::set(int column, int row, Cell cell) {
    if (column < 0 || row < 0 || column >= kSize || row >= kSize) return;
    cells_[indexOf(column, row)] = cell;
}

Raster LevelGrid::toPicture() const {
    Raster picture(kSize, kSize);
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
    return infoOf(cell).color;
}

std::optional<Cell> LevelGrid::cellOfColor(Color32 color) {
    for (const auto& info : kCells)
        if (info.color == color) return info.cell;
    return std::nullopt;
}

std::optional<Cell> LevelGrid::cellOfChar(char c) {
    for (const auto& info : kCells)
        if (info.symbol == c) return info.cell;
    return std::nullopt;
}

char LevelGrid::charOf(Cell cell) {
    return infoOf(cell).symbol;
}

bool LevelGrid::enterable(Cell cell) {
    return cell == Cell::Empty || cell == Cell::Trees || cell == Cell::Ice;
}

}  // namespace tools
