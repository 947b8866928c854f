/*
 * Answers a base-defence pickup with a timed routine over the walls listed in the shared
 * baseTexture. Fortify first restores the walls, then switches them all to steel, waits, blinks
 * and ends on brick. The list is filled by the walls themselves as they are placed, and entries
 * whose wall is gone are skipped.
 */
#include "game/combat/BaseManager.h"

#include "engine/object/Object.h"
#include "game/combat/Wall.h"
#include "game/combat/WallCleanse.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
constexpr float kSteelSeconds = 17.f;
constexpr float kBlinkSeconds = 0.5f;
}  // namespace

BaseManager::BaseManager() {
    listenWhileEnabled(shared().OnBonusPickedUp, [this](Types type) { ToogleState(type); });
}

void BaseManager::ToogleState(Types type) {
    if (type == Types::Base_Defense) start(Fortify());
}

engine::Routine BaseManager::Fortify() {
    restoreWalls();
    ToggleBaseFortifications(true);
    co_await engine::WaitSeconds(kSteelSeconds);
    // After the 17 steel seconds the walls turn brick at 17, steel at 17.5, and so on in
    // half-second steps up to steel at 19.5; the call after the loop makes them brick at second
    // 20.
    for (bool steel : {false, true, false, true, false, true}) {
        ToggleBaseFortifications(steel);
        co_await engine::WaitSeconds(kBlinkSeconds);
    }
    ToggleBaseFortifications(false);
}

void BaseManager::restoreWalls() {
    // A copy: activating a wall may run code that touches the list.
    std::vector<engine::Ref<Wall>> walls = shared().baseTexture;
    for (const auto& ref : walls) {
        Wall* wall = ref.get();
        if (!wall) continue;
        wall->object().setActive(true);
        if (auto* cell = wall->object().get<WallCleanse>()) {
            // Undoes what Cleanse left behind: the count starts again at 4 and the grid cell,
            // written as empty, becomes a base wall again.
            cell->wallsAlive = 4;
            cell->SetPositionOnMatrix();
        }
        for (const auto& child : object().children())
            child->setActive(true);
    }
}

void BaseManager::ToggleBaseFortifications(bool isInvulnarable) {
    std::vector<engine::Ref<Wall>> walls = shared().baseTexture;
    for (const auto& ref : walls)
        if (Wall* wall = ref.get()) wall->SetState(isInvulnarable);
}

}  // namespace game
