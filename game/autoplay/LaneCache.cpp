#include "game/autoplay/LaneCache.h"

#include <bit>

namespace game {

void LaneCache::Look(const BotFieldView& view) {
    if (looked_ && view.SameWallsAs(walls_)) return;
    looked_ = true;
    walls_.CopyWallsFrom(view);
    Forget();
}

void LaneCache::Forget() {
    for (TraceSlot& slot : traces_)
        slot.key = Key{};
    for (LaneSlot& slot : lanes_)
        slot.key = Key{};
}

// Starts are compared bit for bit: the same bits trace the same way.
LaneCache::Key LaneCache::KeyOf(engine::Vec2 start, Direction d, int maxShots) {
    return {std::bit_cast<uint32_t>(start.x), std::bit_cast<uint32_t>(start.y), int(d), maxShots};
}

size_t LaneCache::SlotOf(const Key& key) {
    uint64_t h = (uint64_t{key.x} << 32 | key.y) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(key.d * 8 + key.maxShots) * 0xC2B2AE3D27D4EB4Full;
    return size_t(h >> 54) % kSlots;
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
