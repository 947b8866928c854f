/*
 * Keeps a text registered with the stage's graphics while it is enabled, and removes it on disable
 * and on destroy.
 */
#include "engine/render/WorldText.h"

#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/render/Graphics.h"

namespace engine {

void WorldText::onEnable() {
    stage().graphics().add(*this);
}
void WorldText::onDisable() {
    stage().graphics().remove(*this);
}
void WorldText::onDestroy() {
    stage().graphics().remove(*this);
}

}  // namespace engine
