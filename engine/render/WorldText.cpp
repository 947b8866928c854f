#include "engine/render/WorldText.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"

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
