/*
 * Switches off the menu and pause buttons and blackens the three cartridge sprites at creation,
 * passing over any reference that is empty.
 */
#include "game/frontend/DisableMenuPause.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/UiButton.h"

namespace game {

void DisableMenuPause::onCreate() {
    for (const auto& button : {menuBtn, pauseBtn})
        if (engine::UiButton* b = button.get()) b->interactable = false;
    for (const auto& cartridge : {Catrige1, Catrige2, Catrige3})
        if (engine::SpriteRenderer* r = cartridge.get()) r->color = engine::Color::black();
}

}  // namespace game
