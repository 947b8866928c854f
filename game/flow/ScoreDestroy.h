#pragma once
// On the floating points labels: removes the label one second of game time after it first
// runs (it stays while the game is paused).

#include "engine/object/Component.h"

namespace game {

class ScoreDestroy : public engine::Component {
public:
    void onStart() override;

private:
    engine::Routine RemoveAfterASecond();
};

}  // namespace game
