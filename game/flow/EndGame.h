#pragma once
// Hides the level's ground while its own object is shown: the base and the rest of the
// played field stay out of the way of the game's last screens.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class EndGame : public engine::Component {
public:
    engine::Ref<engine::Object> levelGround;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
