/*
 * Walks PosInterfAI across the panel once at start, placing a copy of the template at each stop;
 * without a template it only logs.
 */
#include "game/flow/InterfaceAI.h"

#include "engine/base/Log.h"
#include "engine/world/World.h"
#include "game/world/SharedState.h"

namespace game {

void InterfaceAI::onStart() {
    if (!InterfAITank) {
        engine::log::error("the side panel has no enemy icon template: no icons are shown");
        return;
    }
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 10; ++k) {
            PlaceLevelObject(world(), shared().InterfaceAIList, *InterfAITank, PosInterfAI,
                             engine::Quat::identity(), &object());
            PosInterfAI.x += kStep;
        }
        // Ten steps have taken x to -4054; it returns to the left edge, and y drops from 787 to
        // 754 for the second row.
        PosInterfAI.x = kLeft;
        PosInterfAI.y -= kStep;
    }
}

}  // namespace game
