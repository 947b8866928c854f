/*
 * Switches a list of UI elements between two stored appearances, writing straight into each
 * element's components.
 */
#include "game/player/ControlLooks.h"

#include "engine/object/Object.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"

namespace game {

void ControlLooks::Show(bool bigSet) {
    big = bigSet;
    const int i = bigSet ? 1 : 0;
    for (const Look& look : looks) {
        engine::Object* o = look.control.get();
        if (!o) continue;
        // Size has no "keep" case, unlike place and sprite, so an entry needs both sizes filled
        // in.
        if (auto* rect = o->get<engine::UiRect>()) rect->size = look.size[i];
        if (look.place[i]) o->transform().setLocalPosition({look.place[i]->x, look.place[i]->y, 0});
        if (auto* image = o->get<engine::UiImage>(); image && look.sprite[i])
            image->sprite = look.sprite[i];
    }
}

}  // namespace game
