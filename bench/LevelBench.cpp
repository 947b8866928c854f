// Level benchmarks: opening the level screen of a field full of brick (676 cells, 2,704
// wall parts), and one frame of play on it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/backend/png/Png.h"
#include "engine/base/Log.h"
#include "engine/storage/Image.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/Game.h"

namespace {

// A folder holding one level picture: brick wherever the game's fixed places allow.
class BrickLevel {
public:
    // The folder's name is fixed and the destructor deletes it whole, so only one BrickLevel may
    // be alive at a time, in this process or any other.
    BrickLevel() : root_(std::filesystem::temp_directory_path() / "brickfire-bench-level") {
        std::filesystem::create_directories(root_ / "Levels");
        engine::Image picture(26, 26, {156, 74, 0, 255});
        for (int x : {0, 12, 24})
            picture.setPixel(x, 25, {255, 0, 255, 255});
        engine::savePng(picture, (root_ / "Levels/1.png").string());
    }
    ~BrickLevel() { std::filesystem::remove_all(root_); }
    std::string root() const { return root_.string(); }
    // Resources is given a pointer to this decoder, so a BrickLevel has to be declared before the
    // Resources that uses it and destroyed after it.
    const engine::PngDecoder pictures;

private:
    std::filesystem::path root_;
};

void OpenLevelScreenFullOfBrick(benchmark::State& state) {
    engine::log::setLevel(engine::log::Level::Error);
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    BrickLevel level;
    engine::Resources resources(level.root(), &level.pictures);
    engine::World world({nullptr, &resources});
    game::Install(world);
    for (auto _ : state) {
        // Each pass loads over the scene the previous one left, so whatever the world does with
        // the old scene is inside the measured time too.
        world.loadSceneNow(game::OpenScene(world, 1, 1));
        benchmark::DoNotOptimize(world.objectCount());
    }
    state.counters["objects"] = static_cast<double>(world.objectCount());
    engine::log::setSink(nullptr);
}
BENCHMARK(OpenLevelScreenFullOfBrick)->Unit(benchmark::kMillisecond);

void FrameOfAFullLevel(benchmark::State& state) {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
    BrickLevel level;
    engine::Resources resources(level.root(), &level.pictures);
    engine::World world({nullptr, &resources});
    game::Install(world);
    world.loadSceneNow(game::OpenScene(world, 1, 1));
    // 180 steps of 1/60 s make 3 seconds of game time, run ahead of the timed loop so that they
    // are not measured.
    for (int i = 0; i < 180; ++i)
        world.runFrame(1.0 / 60);  // past the start screen
    // The play moves on with every pass, so the figure is a mean over successive frames, not one
    // frozen frame repeated.
    for (auto _ : state)
        world.runFrame(1.0 / 60);
    state.counters["objects"] = static_cast<double>(world.objectCount());
    // Read after the loop, this shows which scene the run ended in.
    state.counters["scene"] = world.sceneIndex();
    engine::log::setSink(nullptr);
}
BENCHMARK(FrameOfAFullLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
