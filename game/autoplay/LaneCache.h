#pragma once
// The bullets' ways the built-in player traces over and over: the lanes from every enemy's
// sides and guns, from the guard posts. They depend only on where they start and on the
// walls, which stand still nearly every frame, and an enemy's lanes across its way stay
// where they are while it drives: a way traced in the last frame is looked up instead of
// traced again, until a wall part falls.

#include <array>
#include <cstdint>

#include "game/autoplay/BotFieldView.h"
#include "game/autoplay/ShotTrace.h"

namespace game {

class LaneCache {
public:
    // The walls of this frame: what was traced over other walls is forgotten.
    void Look(const BotFieldView& view);

    // As TraceShot (without tanks) and OpenLane over the walls last looked at.
    ShotEnd Trace(const BotFieldView& view, engine::Vec2 start, Direction d);
    const LaneOpening& Open(const BotFieldView& view, engine::Vec2 start, Direction d,
                            int maxShots);

    // Whether a bullet from `start` along `d` can end at the base or its walls at all: only
    // when its strip crosses them.
    bool MayEndAtBase(engine::Vec2 start, Direction d) const;

    // The walls looked at, as a number of their own: another for other walls, in any cache.
    uint64_t wallsSeen() const { return wallsSeen_; }

private:
    static constexpr size_t kSlots = 256;  // a few frames of every enemy's lanes
    struct Key {
        uint32_t x = 0, y = 0;
        int d = -1, maxShots = 0;
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(engine::Vec2 start, Direction d, int maxShots);
    static size_t SlotOf(const Key& key);
    void Forget();

    BotFieldView walls_;
    bool looked_ = false;
    uint64_t wallsSeen_ = 0;
    engine::Rect baseArea_;  // the base's box and every base wall cell
    struct TraceSlot {
        Key key;
        ShotEnd end;
    };
    struct LaneSlot {
        Key key;
        LaneOpening lane;
    };
    std::array<TraceSlot, kSlots> traces_;
    std::array<LaneSlot, kSlots> lanes_;
};

}  // namespace game
