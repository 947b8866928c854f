#pragma once
// The boat a tank may carry: while the tank touches a water cell, the cell counts as empty
// in the level grid, so that the tank's movement lets it cross.

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "game/world/BonusTypes.h"
#include "game/world/Cells.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class KorablikBonus : public engine::Component {
public:
    KorablikBonus();
    static constexpr int kWaterCode = cells::kWater;

    bool korablikOn = false;                // on the player's tank
    bool korablikEnemyOn = false;           // on an enemy tank
    engine::SpriteRenderer* KBS = nullptr;  // the boat picture

    void onContactBegin(engine::Object& other) override;
    void onContactEnd(engine::Object& other) override;

    void Korablik(Types type);  // listens to the pickups; a boat ignores them

private:
    void SetWaterCell(const engine::Object& water, int code);
};

}  // namespace game
