/*
 * Holds the level's cells in one flat array and can keep two optional records beside it: a list of
 * the cells changed since the last forgetChanges(), and for each row a bit mask of the columns
 * that hold a watched code. Assigning to a grid turns both off, so whoever assigns must call
 * trackChanges() and watchCodes() again to go on using them.
 */
#include "game/world/Grid.h"

#include <utility>

#include "engine/base/Log.h"

namespace game {

void Grid::ReportOutside(int row, int column) {
    // The static flag is shared by all grids, so one run logs just the first bad index.
    static bool reported = false;
    if (reported) return;
    reported = true;
    engine::log::error("level grid index outside the grid: row ", row, ", column ", column);
}

// Negative sizes become 0. The cell count uses the clamped members, so rows_ and columns_ must be
// declared before cells_.
Grid::Grid(int rows, int columns, int fill)
    : rows_(rows < 0 ? 0 : rows),
      columns_(columns < 0 ? 0 : columns),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), fill) {
}

Grid& Grid::operator=(const Grid& other) {
    if (this == &other) return *this;
    rows_ = other.rows_;
    columns_ = other.columns_;
    cells_ = other.cells_;
    stopTracking();
    stopWatching();
    return *this;
}

Grid& Grid::operator=(Grid&& other) noexcept {
    if (this == &other) return *this;
    rows_ = std::exchange(other.rows_, 0);
    columns_ = std::exchange(other.columns_, 0);
    cells_ = std::move(other.cells_);
    stopTracking();
    other.stopTracking();
    stopWatching();
    other.stopWatching();
    return *this;
}

void Grid::fill(int value) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] == value) continue;
        cells_[i] = value;
        if (tracking_) noteChange(i);
    }
    if (watchedCodes_) {
        // A row of 26 watched cells becomes (1 << 26) - 1, bits 0 to 25. Shifting a 64-bit one by
        // 64 is undefined, hence the separate all-ones case.
        const uint64_t row =
            isWatched(value) && columns_ <= kWatchedColumns
                ? (columns_ == kWatchedColumns ? ~uint64_t(0) : (uint64_t(1) << columns_) - 1)
                : 0;
        watchedInRow_.assign(static_cast<std::size_t>(rows_), row);
    }
}

void Grid::watchCodes(uint32_t codes) {
    if (codes == watchedCodes_) return;
    watchedCodes_ = codes;
    watchedInRow_.assign(static_cast<std::size_t>(rows_), 0);
    if (!codes || columns_ > kWatchedColumns) return;
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            if (isWatched(cells_[indexOf(row, column)]))
                watchedInRow_[static_cast<std::size_t>(row)] |= uint64_t(1) << column;
}

void Grid::stopWatching() {
    watchedCodes_ = 0;
    watchedInRow_.clear();
}

void Grid::trackChanges() {
    // A repeated call keeps the changes collected so far.
    if (tracking_) return;
    tracking_ = true;
    changed_.clear();
    changed_.reserve(cells_.size());  // every cell at most once: no allocation in play
    noted_.assign(cells_.size(), 0);
}

void Grid::forgetChanges() {
    // Resets just the flags of the listed cells, so the list must still be intact here; the cost
    // follows the number of changes, not the grid's size.
    for (int index : changed_)
        noted_[static_cast<std::size_t>(index)] = 0;
    changed_.clear();
}

void Grid::stopTracking() {
    tracking_ = false;
    changed_.clear();
    noted_.clear();
}

std::vector<std::vector<int>> Grid::toRows() const {
    std::vector<std::vector<int>> out(static_cast<std::size_t>(rows_));
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            out[static_cast<std::size_t>(r)].push_back(at(r, c));
    return out;
}

}  // namespace game
