#pragma once
// What the display asks of the in-game menu: to switch the controls between their standard
// and big layout (the menu, on a higher floor, implements it).

namespace game {

class ButtonLayoutSwitch {
public:
    virtual ~ButtonLayoutSwitch() = default;
    virtual void bigButtons() = 0;
};

}  // namespace game
