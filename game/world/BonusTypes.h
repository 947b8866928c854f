#pragma once
// The bonus types, `Types` of `BonusesTrigger`: what a picked-up bonus announces to the
// components that listen for it on every floor.

namespace game {

enum class Types : int {
    Base_Defense = 0,
    Bonus_DestroyAI = 1,
    Bonus_Kaska = 2,
    Bonus_Life = 3,
    Bonus_TimeStop = 4,
    Bonus_UpTank = 5,
};

}  // namespace game
