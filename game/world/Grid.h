#pragma once
// A two-dimensional grid of int cell codes, indexed [row, column], row 0 at the bottom.
//
// Reads and writes are inline: the game's rules go through the level grid many times a
// frame. A reader that keeps something derived from a grid (the player's passability map)
// can ask it to note the cells whose value changes, and bring its own up to date there.

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class Grid {
public:
    Grid() = default;
    Grid(int rows, int columns, int fill = 0);
    // A copy, or a grid moved from another, holds the same cells and notes no changes
    // until it is asked to; a grid assigned anew stops noting them.
    Grid(const Grid& other) : rows_(other.rows_), columns_(other.columns_), cells_(other.cells_) {}
    Grid(Grid&& other) noexcept
        : rows_(std::exchange(other.rows_, 0)),
          columns_(std::exchange(other.columns_, 0)),
          cells_(std::move(other.cells_)) {}
    Grid& operator=(const Grid& other);
    Grid& operator=(Grid&& other) noexcept;

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool empty() const { return rows_ == 0 || columns_ == 0; }
    bool inside(int row, int column) const {
        return row >= 0 && column >= 0 && row < rows_ && column < columns_;
    }

    // Outside the grid, reads give -2 and writes are dropped (both logged once): the game's
    // rules keep their indices inside, so this only guards against a fault.
    int at(int row, int column) const {
        if (!inside(row, column)) {
            ReportOutside(row, column);
            return -2;
        }
        return cells_[indexOf(row, column)];
    }
    void set(int row, int column, int value) {
        if (!inside(row, column)) return ReportOutside(row, column);
        int& cell = cells_[indexOf(row, column)];
        if (cell == value) return;
        cell = value;
        if (watchedCodes_) noteWatched(row, column, value);
        if (tracking_) noteChange(indexOf(row, column));
    }
    void fill(int value);

    // The cells in a row-major block, row 0 first (row * columns + column), for a rule that
    // goes through them all: reading, or writing a grid of its own that notes no changes.
    const int* cells() const { return cells_.data(); }
    int* untrackedCells() {
        assert(!tracking_ && !watchedCodes_ && "writes through the block are not noted");
        return cells_.data();
    }

    // From the first call on, the grid keeps where the cells of the given codes are (a bit
    // per code, codes 0 to 31), so that a rule that looks for a few codes among the ground
    // and the walls finds them without reading every cell. A grid assigned anew, or asked
    // for other codes, forgets them and is read whole at the next call.
    void watchCodes(uint32_t codes);
    bool watches(uint32_t codes) const { return watchedCodes_ == codes; }
    bool watchesCode(int value) const { return isWatched(value); }
    // Calls found(row, column) for every cell holding a watched code, row 0 first, each row
    // from column 0; the call may write the grid's cells.
    template <class Found>
    void forEachWatched(Found found) const;

    // From the first call on, every write that changes a cell notes it, until the reader
    // has brought itself up to date and forgets the changes. A grid assigned anew stops
    // noting: its reader sees that and reads it whole again.
    void trackChanges();
    bool tracksChanges() const { return tracking_; }
    // The cells changed since the last forgetChanges(), each once, as row * columns + column.
    const std::vector<int>& changedCells() const { return changed_; }
    void forgetChanges();

    std::vector<std::vector<int>> toRows() const;  // rows from 0 (the bottom)
    bool operator==(const Grid& other) const {
        return rows_ == other.rows_ && columns_ == other.columns_ && cells_ == other.cells_;
    }

private:
    static void ReportOutside(int row, int column);
    std::size_t indexOf(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    // Inline, as every write of the level grid comes here.
    void noteChange(std::size_t index) {
        if (noted_[index]) return;
        noted_[index] = 1;
        changed_.push_back(static_cast<int>(index));
    }
    void stopTracking();
    bool isWatched(int value) const {
        return static_cast<unsigned>(value) < 32u && (watchedCodes_ >> value & 1u);
    }
    void noteWatched(int row, int column, int value) {
        if (columns_ > kWatchedColumns) return;
        const uint64_t bit = uint64_t(1) << column;
        uint64_t& bits = watchedInRow_[static_cast<std::size_t>(row)];
        bits = isWatched(value) ? bits | bit : bits & ~bit;
    }
    void stopWatching();
    static constexpr int kWatchedColumns = 64;  // a row's watched cells are one word's bits

    int rows_ = 0, columns_ = 0;
    std::vector<int> cells_;
    bool tracking_ = false;
    std::vector<int> changed_;    // the cells noted, in the order they first changed
    std::vector<uint8_t> noted_;  // per cell: already in changed_
    uint32_t watchedCodes_ = 0;
    std::vector<uint64_t> watchedInRow_;  // per row: a bit per column holding a watched code
};

template <class Found>
void Grid::forEachWatched(Found found) const {
    if (columns_ > kWatchedColumns) {
        // A grid too wide for the row words is read whole.
        for (int row = 0; row < rows_; ++row)
            for (int column = 0; column < columns_; ++column)
                if (isWatched(cells_[indexOf(row, column)])) found(row, column);
        return;
    }
    for (int row = 0; row < rows_; ++row)
        for (uint64_t bits = watchedInRow_[static_cast<std::size_t>(row)]; bits; bits &= bits - 1)
            found(row, std::countr_zero(bits));
}

}  // namespace game
