#pragma once
// The referee of a level: ends it when no enemy is left, is the one entry through which a
// lost game begins, offers the rewarded continue, and hands over to the score tally.

#include "engine/core/Component.h"

namespace game {

class GameLevelProgress : public engine::Component {
public:
    void startGameOver();
};

}  // namespace game
