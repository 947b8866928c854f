#include "engine/render/WorldText.h"

#include "engine/object/Object.h"
#include "engine/render/Graphics.h"
#include "engine/world/World.h"

namespace engine {

void WorldText::onEnable() {
    world().graphics().add(*this);
}
void WorldText::onDisable() {
    world().graphics().remove(*this);
}
void WorldText::onDestroy() {
    world().graphics().remove(*this);
}

}  // namespace engine
