/*
 * Remembers where shots end and which lanes can be opened, in two direct-mapped tables keyed by
 * start, direction and shot count. Look() has to come first each frame: it empties both tables
 * when the walls differ, while Trace() and Open() trust the view they are given and trace only on
 * a miss.
 */
#include "game/autoplay/LaneCache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#include "game/world/Cells.h"

namespace game {

void LaneCache::Look(const BotFieldView& view) {
    if (looked_ && view.SameWallsAs(walls_)) return;
    looked_ = true;
    walls_.CopyWallsFrom(view);
    Forget();
    // Starting from the base's own box keeps the area valid when no base wall is left.
    float x0 = kBaseBox.x, y0 = kBaseBox.y, x1 = kBaseBox.xMax(), y1 = kBaseBox.yMax();
    for (int y = 0; y < cells::kLevelSize; ++y)
        for (int x = 0; x < cells::kLevelSize; ++x)
            if (view.code(x, y) == cells::kBaseWall) {
                x0 = std::min(x0, kCellUnits * float(x));
                y0 = std::min(y0, kCellUnits * float(y));
                x1 = std::max(x1, kCellUnits * float(x + 1));
                y1 = std::max(y1, kCellUnits * float(y + 1));
            }
    baseArea_ = {x0, y0, x1 - x0, y1 - y0};
}

// Only the strip's sideways overlap is tested, so true means no more than "perhaps": with a low
// edge of 192, a start at 188 passes (193 > 192) and one at 187 does not.
bool LaneCache::MayEndAtBase(engine::Vec2 start, Direction d) const {
    // The bullet is 8 units across; a unit more either side for the rounding.
    constexpr float kReach = 5;
    if (d == None) return false;
    const bool vertical = d == Up || d == Down;
    const float across = vertical ? start.x : start.y;
    const float low = vertical ? baseArea_.x : baseArea_.y;
    const float high = vertical ? baseArea_.xMax() : baseArea_.yMax();
    return across + kReach > low && across - kReach < high;
}

void LaneCache::Forget() {
    static std::atomic<uint64_t> seen{0};
    // Counted across all caches and from 1, so 0 stays for a cache that has not looked yet;
    // RoutePlanner reuses an enemy's marks on the strength of this number.
    wallsSeen_ = ++seen;
    for (TraceSlot& slot : traces_)
        slot.key = Key{};
    for (LaneSlot& slot : lanes_)
        slot.key = Key{};
}

namespace {

// The browser build's standard library has no std::bit_cast yet.
uint32_t BitsOf(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

// Starts are compared bit for bit: the same bits trace the same way.
LaneCache::Key LaneCache::KeyOf(engine::Vec2 start, Direction d, int maxShots) {
    return {BitsOf(start.x), BitsOf(start.y), int(d), maxShots};
}

size_t LaneCache::SlotOf(const Key& key) {
    uint64_t h = (uint64_t{key.x} << 32 | key.y) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(key.d * 8 + key.maxShots) * 0xC2B2AE3D27D4EB4Full;
    static_assert(std::has_single_bit(kSlots));
    // With 256 slots the shift is 56, giving 0..255.
    return size_t(h >> (64 - std::countr_zero(kSlots)));  // the hash's top bits
}

ShotEnd LaneCache::Trace(const BotFieldView& view, engine::Vec2 start, Direction d) {
    const Key key = KeyOf(start, d, -1);
    TraceSlot& slot = traces_[SlotOf(key)];
    if (!(slot.key == key)) {
        slot.key = key;
        slot.end = TraceShot(view, start, d);
    }
    return slot.end;
}

// The reference points into the table: a later call that lands in the same slot overwrites it.
const LaneOpening& LaneCache::Open(const BotFieldView& view, engine::Vec2 start, Direction d,
                                   int maxShots) {
    const Key key = KeyOf(start, d, maxShots);
    LaneSlot& slot = lanes_[SlotOf(key)];
    if (!(slot.key == key)) {
        slot.key = key;
        slot.lane = OpenLane(view, start, d, maxShots);
    }
    return slot.lane;
}

}  // namespace game
