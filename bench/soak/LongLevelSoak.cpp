// brickfire_soak: one level that never ends, watched for memory and frame time.
//
//   brickfire_soak --assets DIR [--world W] [--level L] [--minutes M] [--seed N]
//
// The player's tank holds still and stays shielded, and the walls around the base stay
// steel, so nothing ends the level: the enemies roam, fire and break the bricks for M
// minutes of game time (60 by default). Each minute prints the memory in use and the
// time a frame took. The run fails if the memory after the last minute lies more than
// 2 MB above where the first minute ended: something would be piling up.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/game/PlayedLevel.h"
#include "engine/backend/png/Png.h"

namespace {

constexpr int kFramesPerMinute = 3600;
constexpr double kAllowedGrowthMB = 2.0;

struct Settings {
    std::string assets;
    int world = 1, level = 1, minutes = 60;
    uint64_t seed = 1;
};

bool Parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--assets")
            s.assets = value;
        else if (key == "--world")
            s.world = std::stoi(value);
        else if (key == "--level")
            s.level = std::stoi(value);
        else if (key == "--minutes")
            s.minutes = std::stoi(value);
        else if (key == "--seed")
            s.seed = std::stoull(value);
        else
            return false;
    }
    return argc % 2 == 1 && !s.assets.empty() && s.minutes >= 1;
}

// The resident memory of the process, as the system sees it.
double ResidentMB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double HeapMB() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    if (!Parse(argc, argv, s)) {
        std::fprintf(stderr,
                     "usage: brickfire_soak --assets DIR [--world W] [--level L] "
                     "[--minutes M] [--seed N]\n");
        return 2;
    }
    engine::log::setLevel(engine::log::Level::Error);
    const engine::PngDecoder pictures;
    engine::Resources resources(s.assets, &pictures);
    engine::Preferences prefs;
    engine::World world({&prefs, &resources});
    world.random().setSeed(s.seed);
    game::Install(world);
    world.loadSceneNow(game::OpenScene(world, s.world, s.level));

    std::printf("world %d level %d, seed %llu: %d minutes of game time\n", s.world, s.level,
                static_cast<unsigned long long>(s.seed), s.minutes);
    std::printf("minute  resident MB  heap MB  objects  ms/frame\n");
    double firstMinute = 0, last = 0;
    for (int minute = 1; minute <= s.minutes; ++minute) {
        auto started = std::chrono::steady_clock::now();
        for (int f = 0; f < kFramesPerMinute; ++f) {
            world.input().setFrame(engine::InputFrame{});  // the player's tank holds still
            world.runFrame(bench::kFrame);
            bench::KeepTheLevelGoing(world);
        }
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count() /
            kFramesPerMinute;
        if (game::LevelOutcome(world) != game::Outcome::Running) {
            std::printf("the level ended in minute %d: nothing more to watch\n", minute);
            return 1;
        }
        last = ResidentMB();
        if (minute == 1) firstMinute = last;
        if (minute <= 3 || minute % 10 == 0 || minute == s.minutes)
            std::printf("%6d  %11.2f  %7.2f  %7zu  %8.3f\n", minute, last, HeapMB(),
                        world.objectCount(), ms);
    }
    const double growth = last - firstMinute;
    std::printf(
        "memory after minute 1: %.2f MB, after minute %d: %.2f MB, growth %+.2f MB "
        "(at most %.0f MB)\n",
        firstMinute, s.minutes, last, growth, kAllowedGrowthMB);
    return growth <= kAllowedGrowthMB ? 0 : 1;
}
