#pragma once
// The static shapes filed under the cells of the physics grid they reach. The cells around
// the shapes sit in one block, found by their place without a search; cells beyond the
// block's greatest size (a shape put far away) go to a table by their coordinates. Each
// cell keeps its shapes in the order they were filed.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class StaticCells {
public:
    static constexpr int kLargestSide = 64;  // cells; a level's field spans about 14

    void add(int cx, int cy, int id);
    void remove(int cx, int cy, int id);
    // The shapes filed under the cell; null where there are none.
    const std::vector<int>* at(int cx, int cy) const {
        if (inBlock(cx, cy)) return &block_[indexOf(cx, cy)];
        return far_.empty() ? nullptr : farAt(cx, cy);
    }

private:
    bool inBlock(int cx, int cy) const {
        return cx >= x0_ && cy >= y0_ && cx < x0_ + width_ && cy < y0_ + height_;
    }
    std::size_t indexOf(int cx, int cy) const {
        return static_cast<std::size_t>(cy - y0_) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(cx - x0_);
    }
    bool growTo(int cx, int cy);  // false where the block would grow too large
    const std::vector<int>* farAt(int cx, int cy) const;
    static uint64_t keyOf(int cx, int cy);

    int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0;
    std::vector<std::vector<int>> block_;
    std::unordered_map<uint64_t, std::vector<int>> far_;
};

}  // namespace engine
