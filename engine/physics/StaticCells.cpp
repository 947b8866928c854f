/*
 * Files shape ids under grid cells. A cell in the dense block is reached by its place; one outside
 * makes the block grow, and only where that would pass the side limit does it go to the hash
 * table. Growth also moves the table cells it now covers into the block, so a cell's ids are in
 * one place only.
 */
#include "engine/physics/StaticCells.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kRoomAround = 4;  // cells added on each side as the block grows
}

uint64_t StaticCells::keyOf(int cx, int cy) {
    // Going through uint32_t keeps a negative cy from spreading its sign over the half that holds
    // cx: cell (-1, 2) gives 0xFFFFFFFF00000002.
    return static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32 | static_cast<uint32_t>(cy);
}

const std::vector<int>* StaticCells::farAt(int cx, int cy) const {
    auto it = far_.find(keyOf(cx, cy));
    return it == far_.end() ? nullptr : &it->second;
}

bool StaticCells::growTo(int cx, int cy) {
    // In 64 bits: a shape far out must not overflow the sides' arithmetic.
    const bool empty = width_ == 0;
    // A first cell at (10, 3) makes a 9 by 9 block from (6, -1) to (14, 7).
    const int64_t x0 = std::min<int64_t>(empty ? cx : x0_, int64_t{cx} - kRoomAround);
    const int64_t y0 = std::min<int64_t>(empty ? cy : y0_, int64_t{cy} - kRoomAround);
    const int64_t x1 = std::max<int64_t>(empty ? cx : x0_ + width_ - 1, int64_t{cx} + kRoomAround);
    const int64_t y1 = std::max<int64_t>(empty ? cy : y0_ + height_ - 1, int64_t{cy} + kRoomAround);
    const int64_t width = x1 - x0 + 1, height = y1 - y0 + 1;
    if (width > kLargestSide || height > kLargestSide) return false;
    std::vector<std::vector<int>> grown(static_cast<size_t>(width * height));
    for (int y = y0_; y < y0_ + height_; ++y)
        for (int x = x0_; x < x0_ + width_; ++x)
            grown[static_cast<size_t>((y - y0) * width + (x - x0))] =
                std::move(block_[indexOf(x, y)]);
    // The loop above reads the old origin and width through indexOf, so these members change only
    // after it.
    block_ = std::move(grown);
    x0_ = static_cast<int>(x0);
    y0_ = static_cast<int>(y0);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    // Cells filed far away before that the block now covers move into it.
    for (auto it = far_.begin(); it != far_.end();) {
        const int x = static_cast<int>(static_cast<uint32_t>(it->first >> 32));
        const int y = static_cast<int>(static_cast<uint32_t>(it->first));
        if (!inBlock(x, y)) {
            ++it;
            continue;
        }
        block_[indexOf(x, y)] = std::move(it->second);
        it = far_.erase(it);
    }
    return true;
}

void StaticCells::add(int cx, int cy, int id) {
    if (inBlock(cx, cy) || growTo(cx, cy))
        block_[indexOf(cx, cy)].push_back(id);
    else
        far_[keyOf(cx, cy)].push_back(id);
}

void StaticCells::remove(int cx, int cy, int id) {
    if (inBlock(cx, cy)) {
        std::erase(block_[indexOf(cx, cy)], id);
        return;
    }
    auto it = far_.find(keyOf(cx, cy));
    if (it == far_.end()) return;
    std::erase(it->second, id);
    if (it->second.empty()) far_.erase(it);
}

}  // namespace engine
