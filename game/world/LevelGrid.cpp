/*
 * Holds a level's cells and translates between cell codes, source characters and LevelCell through
 * the game's table of cells. The translations share one filter that passes only painted kinds, so
 * a code or symbol of another kind is treated like an unknown one. Writes outside the field are
 * dropped silently.
 */
#include "game/world/LevelGrid.h"

namespace game {

namespace {

using cells::Kind;

// The kinds a level may hold: those written only during play are no source's.
const Kind* paintedKind(const Kind* kind) {
    return kind && kind->painted ? kind : nullptr;
}

size_t indexOf(int column, int row) {
    return static_cast<size_t>(row * LevelGrid::kSize + column);
}

}  // namespace

LevelGrid::LevelGrid() {
    cells_.fill(LevelCell::Empty);
}

LevelCell LevelGrid::at(int column, int row) const {
    if (column < 0 || row < 0 || column >= kSize || row >= kSize) return LevelCell::Steel;
    return cells_[indexOf(column, row)];
}

void LevelGrid::set(int column, int row, LevelCell cell) {
    if (column < 0 || row < 0 || column >= kSize || row >= kSize) return;
    cells_[indexOf(column, row)] = cell;
}

std::optional<LevelCell> LevelGrid::cellOfChar(char c) {
    if (const Kind* kind = paintedKind(cells::KindOfSymbol(c)))
        return static_cast<LevelCell>(kind->code);
    return std::nullopt;
}

char LevelGrid::charOf(LevelCell cell) {
    const Kind* kind = paintedKind(cells::KindOfCode(static_cast<int>(cell)));
    // A cell without a painted kind is written as the table's first symbol, so a formatted row
    // still has one character per cell.
    return (kind ? *kind : cells::kKinds[0]).symbol;
}

std::optional<LevelCell> LevelGrid::cellOfCode(int code) {
    if (const Kind* kind = paintedKind(cells::KindOfCode(code)))
        return static_cast<LevelCell>(kind->code);
    return std::nullopt;
}

bool LevelGrid::enterable(LevelCell cell) {
    return cells::OpenGround(static_cast<int>(cell));
}

}  // namespace game
