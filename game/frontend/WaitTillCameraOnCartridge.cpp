/*
 * Runs the cartridge opening on each activation. onEnable does the immediate part: colours,
 * unpausing, labels and the camera swap. It then starts StartCartridge, which handles the two
 * delayed steps.
 */
#include "game/frontend/WaitTillCameraOnCartridge.h"

#include "engine/render/Animator.h"
#include "engine/render/WorldText.h"
#include "engine/world/World.h"
#include "game/frontend/Pause.h"
#include "game/frontend/WorldColours.h"
#include "game/world/SharedState.h"

namespace game {

void WaitTillCameraOnCartridge::setColor() {
    fst = WorldColour(1);
    snd = WorldColour(2);
    trd = WorldColour(3);
    fth = WorldColour(4);
    ffth = WorldColour(5);
}

void WaitTillCameraOnCartridge::onEnable() {
    // Has to come before LabelCartridges, which copies its palette from these five fields.
    setColor();
    if (Pause* pause = scriptPause.get()) pause->UnPause();  // also the time scale
    LabelCartridges();
    if (engine::Object* main = mainCam.get()) main->setActive(false);
    if (engine::Object* cartridge = CartridgeCam.get()) cartridge->setActive(true);
    start(StartCartridge());
}

void WaitTillCameraOnCartridge::LabelCartridges() {
    auto numbers = WorldLabels(shared().currWorld);
    // Without numbers for the current world the labels keep their text and colour, and the opening
    // still runs.
    if (!numbers) return;
    const engine::Color colours[5] = {fst, snd, trd, fth, ffth};
    const engine::Ref<engine::WorldText>* labels[3] = {&frstC, &scndC, &thrdC};
    for (size_t i = 0; i < 3; ++i) {
        engine::WorldText* label = labels[i]->get();
        if (!label) continue;
        int n = (*numbers)[i];
        label->text = std::to_string(n);
        // World numbers start at 1 and the array at 0: label 4 takes colours[3], which is fth.
        label->color = colours[n - 1];
    }
}

engine::Routine WaitTillCameraOnCartridge::StartCartridge() {
    co_await engine::WaitSeconds(0.5f);
    if (engine::Object* cartridge = ScriptCartridge.get()) cartridge->setActive(true);
    // Counted from the end of the first wait, so the animator is enabled about 0.7 s after the
    // start.
    co_await engine::WaitSeconds(0.2f);
    if (engine::Object* o = AnimatorObject.get())
        if (auto* animator = o->get<engine::Animator>()) animator->setEnabled(true);
}

}  // namespace game
