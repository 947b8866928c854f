#pragma once
// Quits the app when it is created: an object that carries it quits the game the first
// time it is made active.

#include "engine/object/Component.h"

namespace game {

class ExitFromGame : public engine::Component {
public:
    void onCreate() override;
};

}  // namespace game
