#include "game/bonuses/KorablikBonus.h"

#include "engine/core/Object.h"

namespace game {

void KorablikBonus::onEnable() {
    subscription_ = shared().OnBonusPickedUp.subscribe([this](Types t) { Korablik(t); });
}

void KorablikBonus::onDisable() {
    shared().OnBonusPickedUp.unsubscribe(subscription_);
    subscription_ = 0;
}

void KorablikBonus::Korablik(Types) {
}

// A water object stands on one cell: its position divided by the cell size, truncated,
// as its block records it.
void KorablikBonus::SetWaterCell(const engine::Object& water, int code) {
    const engine::Vec3 p = water.transform().position();
    const int x = static_cast<int>(p.x / 32.f), y = static_cast<int>(p.y / 32.f);
    if (shared().map.inside(y, x)) shared().map.set(y, x, code);
}

void KorablikBonus::onContactBegin(engine::Object& other) {
    if ((korablikOn || korablikEnemyOn) && other.tag() == "Water") SetWaterCell(other, 0);
}

void KorablikBonus::onContactEnd(engine::Object& other) {
    if ((korablikOn || korablikEnemyOn) && other.tag() == "Water") SetWaterCell(other, kWaterCode);
}

}  // namespace game
