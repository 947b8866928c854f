#pragma once
// A two-dimensional grid of int cell codes, indexed [row, column], row 0 at the bottom.

#include <vector>

namespace game {

class Grid {
public:
    Grid() = default;
    Grid(int rows, int columns, int fill = 0);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool empty() const { return rows_ == 0 || columns_ == 0; }
    bool inside(int row, int column) const {
        return row >= 0 && column >= 0 && row < rows_ && column < columns_;
    }

    // Outside the grid, reads give -2 and writes are dropped (both logged once): the game's
    // rules keep their indices inside, so this only guards against a fault.
    int at(int row, int column) const;
    void set(int row, int column, int value);
    void fill(int value);

    std::vector<std::vector<int>> toRows() const;  // rows from 0 (the bottom)
    bool operator==(const Grid&) const = default;

private:
    int rows_ = 0, columns_ = 0;
    std::vector<int> cells_;
};

}  // namespace game
