#pragma once
// What a bullet asks the tank it hit: is it shielded? Both tank kinds answer, each from its
// own shield (`invul`); a shielded tank takes no harm from the hit.

namespace game {

class Shieldable {
public:
    virtual bool IsShielded() const = 0;

protected:
    ~Shieldable() = default;
};

}  // namespace game
