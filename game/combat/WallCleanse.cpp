#include "game/combat/WallCleanse.h"

#include "engine/object/Object.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
void WriteCell(const engine::Object& cell, int code) {
    engine::Vec3 p = cell.transform().position();
    shared().map.set(static_cast<int>(p.y / 32.f), static_cast<int>(p.x / 32.f), code);
}
}  // namespace

void WallCleanse::Cleanse() {
    WriteCell(object(), 0);
    object().setActive(false);
}

void WallCleanse::SetPositionOnMatrix() {
    WriteCell(object(), 5);
}

}  // namespace game
