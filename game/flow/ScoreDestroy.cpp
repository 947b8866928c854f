/*
 * Starts one routine that waits a second and then destroys the object it sits on.
 */
#include "game/flow/ScoreDestroy.h"

#include "engine/world/World.h"

namespace game {

void ScoreDestroy::onStart() {
    start(RemoveAfterASecond());
}

engine::Routine ScoreDestroy::RemoveAfterASecond() {
    co_await engine::WaitSeconds(1);
    world().destroy(object());
}

}  // namespace game
