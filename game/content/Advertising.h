#pragma once
// The advertising objects every screen brings: the advertisement manager, with the rewarded
// video's frame step and the network's start-up. The first screen's stay for the whole
// process; those of later screens find it and go.

namespace engine {
class World;
}

namespace game {

void AddAdvertising(engine::World& world);
// The ad overlay with the house ads it serves, and the install report: once per process
// (game::Install).
void InstallAdvertising(engine::World& world);

}  // namespace game
