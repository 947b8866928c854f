#pragma once
// On wall cell objects (the base walls and steel): the cell's steel state, passed on to
// its parts.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "game/world/PlacedCell.h"

namespace game {

class WallTrigger;

class Wall : public engine::Component, public PlacedCell {
public:
    bool isInvulnarable = false;
    std::vector<engine::Ref<WallTrigger>> parts;

    void SetState(bool invulnerable);
    void SelectSpriteBasedOnState(bool invulnerable);

    void onStart() override;
    void OnPlaced(int code) override;  // a base wall joins `baseTexture`
};

}  // namespace game
