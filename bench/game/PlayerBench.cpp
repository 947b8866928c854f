// The player's tank: one frame of steering with the grid bookkeeping, which rebuilds the
// 26 x 26 passability map every frame.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/world/World.h"
#include "game/content/Layers.h"
#include "game/content/PlayerTemplates.h"
#include "game/world/SharedState.h"

namespace {

void PlayerFrame(benchmark::State& state) {
    engine::log::setLevel(engine::log::Level::Error);
    game::ResetSharedState();
    engine::World world;
    game::layers::Configure(world.physics());
    game::shared().map = game::Grid(26, 26);
    game::shared().mapFPlayer = game::Grid(26, 26);
    for (int i = 0; i < 26; i += 3)
        game::shared().map.set(i, (i * 7) % 26, 1);
    world.instantiate(game::PlayerTankTemplate(), {256, 320, 30}, engine::Quat::identity());
    for (int i = 0; i < 70; ++i)
        world.runFrame(1.0 / 60);  // past the tank's appearance
    float direction = 1;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0) direction = -direction;  // back and forth along the row
        engine::InputFrame input;
        input.horizontal = direction;
        world.input().setFrame(input);
        world.runFrame(1.0 / 60);
    }
    game::ResetSharedState();
    engine::log::setLevel(engine::log::Level::Info);
}
BENCHMARK(PlayerFrame);

}  // namespace
