#pragma once
// A house ad's animated sequence: tracks of key frames, each moving one element of the ad
// (its place, whether it shows, which picture it wears), played on real time so that it
// runs while the game stands still. A track that loops starts again after its last key.

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
struct Sprite;
}

namespace game {

class AdAnimation : public engine::Component {
public:
    struct Key {
        float time = 0;  // seconds from the start (of the loop)
        engine::Vec2 position;
        bool visible = true;
        const engine::Sprite* sprite = nullptr;  // none: the picture stays
    };
    struct Track {
        engine::Ref<engine::Object> target;
        std::vector<Key> keys;  // in time order
        bool loop = false;
    };

    std::vector<Track> tracks;
    float elapsed() const { return elapsed_; }

    void onStart() override;
    void onFrame() override;

private:
    void Apply(const Track& track) const;
    float elapsed_ = 0;
};

}  // namespace game
