#pragma once
// What a bonus carrier asks of the tank it rides on when it is first hit: drop a bonus.
// The bonus spawner on every enemy tank implements it.

namespace game {

class BonusDrop {
public:
    virtual void BonusMethod() = 0;

protected:
    ~BonusDrop() = default;
};

}  // namespace game
