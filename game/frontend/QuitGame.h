#pragma once
// Leaves the app: every preference is on disk first (each write already is; this makes
// sure), then the device is asked to quit, and the program ends at the end of the frame.

namespace engine {
class World;
}

namespace game {

void QuitGame(engine::World& world);

}  // namespace game
