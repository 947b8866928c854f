#include "game/world/Grid.h"

#include <utility>

#include "engine/base/Log.h"

namespace game {

void Grid::ReportOutside(int row, int column) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    engine::log::error("level grid index outside the grid: row ", row, ", column ", column);
}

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
    return *this;
}

Grid& Grid::operator=(Grid&& other) noexcept {
    if (this == &other) return *this;
    rows_ = std::exchange(other.rows_, 0);
    columns_ = std::exchange(other.columns_, 0);
    cells_ = std::move(other.cells_);
    stopTracking();
    other.stopTracking();
    return *this;
}

void Grid::fill(int value) {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] == value) continue;
        cells_[i] = value;
        if (tracking_) noteChange(i);
    }
}

void Grid::trackChanges() {
    if (tracking_) return;
    tracking_ = true;
    changed_.clear();
    changed_.reserve(cells_.size());  // every cell at most once: no allocation in play
    noted_.assign(cells_.size(), 0);
}

void Grid::noteChange(std::size_t index) {
    if (noted_[index]) return;
    noted_[index] = 1;
    changed_.push_back(static_cast<int>(index));
}

void Grid::forgetChanges() {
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
