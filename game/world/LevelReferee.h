#pragma once
// The level's referee as the lower floors see it: the player's last death and the base's
// fall call its game-over entry. The level progress controller implements it and files
// itself in the shared state (`gameProgress`) when it starts.

namespace game {

class LevelReferee {
public:
    // A lost game begins here: the continue offer when it is allowed, or the game over.
    virtual void startGameOver() = 0;

protected:
    ~LevelReferee() = default;
};

}  // namespace game
