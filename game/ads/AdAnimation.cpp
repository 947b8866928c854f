/*
 * Plays key-framed tracks on unscaled time, placing, showing and dressing one target object per
 * track. Start applies time zero, so the first picture is in place before any time is counted.
 */
#include "game/ads/AdAnimation.h"

#include <cmath>

#include "engine/object/Object.h"
#include "engine/render/ui/UiImage.h"
#include "engine/world/World.h"

namespace game {

void AdAnimation::onStart() {
    for (const Track& t : tracks)
        Apply(t);
}

void AdAnimation::onFrame() {
    elapsed_ += world().time().unscaledDeltaTime();
    for (const Track& t : tracks)
        Apply(t);
}

void AdAnimation::Apply(const Track& track) const {
    engine::Object* o = track.target.get();
    if (!o || track.keys.empty()) return;
    float span = track.keys.back().time;
    // With a span of 2 s, 5 s elapsed lands at 1 s; a track that does not loop holds its last key.
    float t = track.loop && span > 0 ? std::fmod(elapsed_, span) : elapsed_;
    size_t at = 0;  // the last key at or before t
    while (at + 1 < track.keys.size() && track.keys[at + 1].time <= t)
        ++at;
    const Key& key = track.keys[at];
    engine::Vec2 p = key.position;
    // Position alone is blended: between keys at 1 s and 3 s, t = 2 gives half way. Visibility and
    // picture switch at the key.
    if (at + 1 < track.keys.size() && t >= key.time) {
        const Key& next = track.keys[at + 1];
        float share = next.time > key.time ? (t - key.time) / (next.time - key.time) : 1;
        p = key.position + (next.position - key.position) * std::min(1.f, share);
    }
    o->transform().setLocalPosition({p.x, p.y, 0});
    o->setActive(key.visible);
    if (key.sprite)
        if (auto* image = o->get<engine::UiImage>()) image->sprite = key.sprite;
}

}  // namespace game
