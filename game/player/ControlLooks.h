#pragma once
// Each on-screen control exists in a standard and a big size: its picture, its size and,
// for some, its place. `Show` puts the one set or the other in place; the level starts with
// the standard set and the in-game menu's switch asks for the other.

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
struct Sprite;
}

namespace game {

class ControlLooks : public engine::Component {
public:
    struct Look {
        engine::Ref<engine::Object> control;   // a UI element
        const engine::Sprite* sprite[2] = {};  // standard, big; none: kept
        engine::Vec2 size[2];                  // standard, big
        std::optional<engine::Vec2> place[2];  // standard, big; none: kept
    };
    std::vector<Look> looks;
    bool big = false;

    void Show(bool bigSet);
};

}  // namespace game
