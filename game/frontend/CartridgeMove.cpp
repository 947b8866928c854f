/*
 * Steps shared().currCartridge with the arrows and lays out the five cartridges for it.
 * LBtnClicked and RBtnClicked keep the position within 1 to 3, then Moved tells the arrows'
 * animators and calls MoveBiatch, which onCreate also uses to restore the kept position.
 */
#include "game/frontend/CartridgeMove.h"

#include <cmath>

#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "game/world/SharedState.h"

namespace game {

void CartridgeMove::onCreate() {
    MoveBiatch();
}

void CartridgeMove::LBtnClicked() {
    if (shared().currCartridge <= 1) return;
    --shared().currCartridge;
    Moved();
}

void CartridgeMove::RBtnClicked() {
    if (shared().currCartridge > 2) return;
    ++shared().currCartridge;
    Moved();
}

void CartridgeMove::Moved() {
    for (const auto& arrow : {rightArrow, leftArrow})
        if (engine::Animator* a = arrow.get()) a->setInt("currCart", shared().currCartridge);
    MoveBiatch();
}

void CartridgeMove::MoveBiatch() {
    int position = shared().currCartridge;
    // The position picks a row of kPlaces: 2 gives -1500, -570, 0, 570, 1500, so worlds 2 to 4
    // show. A position outside 1 to 3 would index past the table.
    if (position < 1 || position > 3) return;
    const auto& places = kPlaces[static_cast<size_t>(position - 1)];
    const engine::Ref<engine::Object> cartridges[] = {frstC, sndC, thrdC, frthC, ffthC};
    for (size_t world = 0; world < 5; ++world) {
        engine::Object* c = cartridges[world].get();
        if (!c) continue;
        c->transform().setLocalPosition({places[world], kRow, 0});
        // Out of view is out of reach too: no tap, no key lands on a cartridge not shown.
        c->setActive(std::fabs(places[world]) < kOutside);
    }
}

}  // namespace game
