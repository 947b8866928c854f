#include "game/world/Grid.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace game {

namespace {
void reportOutside(int row, int column) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    engine::log::error("level grid index outside the grid: row ", row, ", column ", column);
}
}  // namespace

Grid::Grid(int rows, int columns, int fill)
    : rows_(rows < 0 ? 0 : rows),
      columns_(columns < 0 ? 0 : columns),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), fill) {
}

int Grid::at(int row, int column) const {
    if (!inside(row, column)) {
        reportOutside(row, column);
        return -2;
    }
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) +
                  static_cast<size_t>(column)];
}

void Grid::set(int row, int column, int value) {
    if (!inside(row, column)) {
        reportOutside(row, column);
        return;
    }
    cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] =
        value;
}

void Grid::fill(int value) {
    std::fill(cells_.begin(), cells_.end(), value);
}

std::vector<std::vector<int>> Grid::toRows() const {
    std::vector<std::vector<int>> out(static_cast<size_t>(rows_));
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            out[static_cast<size_t>(r)].push_back(at(r, c));
    return out;
}

}  // namespace game
