#pragma once
// Opens the splash screen as soon as it is created.

#include "engine/object/Component.h"

namespace game {

class LoadGame : public engine::Component {
public:
    void onCreate() override;
};

}  // namespace game
