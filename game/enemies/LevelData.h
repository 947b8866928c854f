#pragma once
// One level's line-up: the twenty enemy tank templates in release order.

#include <vector>

#include "engine/object/Component.h"

namespace engine {
struct Template;
}

namespace game {

class LevelData : public engine::Component {
public:
    std::vector<const engine::Template*> tankPrefabs;
};

}  // namespace game
