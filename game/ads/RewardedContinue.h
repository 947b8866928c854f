#pragma once
// What the outcome of a rewarded video goes back to: the level's referee, which the
// advertisement manager hands a watched video (the respawn) or an unwatched one (the loss).

#include "engine/object/Routine.h"

namespace game {

class RewardedContinue {
public:
    virtual engine::Routine playerSpawn() = 0;  // the reward: the tank comes back
    virtual void adsNo() = 0;                   // no reward: the loss takes its course

protected:
    ~RewardedContinue() = default;
};

}  // namespace game
