/*
 * Writes world numbers and their colours onto three UI labels once, at creation. setColor runs
 * first because onCreate builds its palette from the fields it fills.
 */
#include "game/frontend/WorldChoosen.h"

#include <string>

#include "engine/render/ui/UiText.h"
#include "game/frontend/WorldColours.h"
#include "game/world/SharedState.h"

namespace game {

void WorldChoosen::setColor() {
    fst = WorldColour(1);
    snd = WorldColour(2);
    trd = WorldColour(3);
    fth = WorldColour(4);
    ffth = WorldColour(5);
}

void WorldChoosen::onCreate() {
    setColor();
    auto labels = WorldLabels(shared().currWorld);
    if (!labels) return;
    const engine::Color colours[] = {fst, snd, trd, fth, ffth};
    engine::UiText* texts[] = {fstC.get(), sndC.get(), trdC.get()};
    for (size_t i = 0; i < 3; ++i) {
        // A missing label is skipped and the others are still filled.
        if (!texts[i]) continue;
        int world = (*labels)[i];
        texts[i]->text = std::to_string(world);
        // The palette counts from 0: world 5 takes colours[4], ffth.
        texts[i]->color = colours[world - 1];
    }
}

}  // namespace game
