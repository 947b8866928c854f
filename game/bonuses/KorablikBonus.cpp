/*
 * Opens water cells in the shared level grid while a tank with a boat touches them: the start of a
 * contact writes 0 and its end writes the water code back. Each handler checks the two boat flags
 * at the moment it runs.
 */
#include "game/bonuses/KorablikBonus.h"

#include "engine/object/Object.h"
#include "game/combat/WaterClear.h"
#include "game/world/Block.h"
#include "game/world/SharedState.h"

namespace game {

KorablikBonus::KorablikBonus() {
    listenWhileEnabled(shared().OnBonusPickedUp, [this](Types t) { Korablik(t); });
}

void KorablikBonus::Korablik(Types) {
}

// Each marked water part opens or closes the cell its block stands on.
void KorablikBonus::SetWaterCell(const engine::Object& water, int code) {
    for (const WaterClear* part : water.getAll<WaterClear>()) {
        // The row, blockY, goes first. A part without a block, or with one outside the grid, is
        // skipped.
        const Block* block = part->object().get<Block>();
        if (block && shared().map.inside(block->blockY, block->blockX))
            shared().map.set(block->blockY, block->blockX, code);
    }
}

void KorablikBonus::onContactBegin(engine::Object& other) {
    if ((korablikOn || korablikEnemyOn) && other.tag() == "Water") SetWaterCell(other, 0);
}

void KorablikBonus::onContactEnd(engine::Object& other) {
    if ((korablikOn || korablikEnemyOn) && other.tag() == "Water") SetWaterCell(other, kWaterCode);
}

}  // namespace game
