#include "app/Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include <SDL.h>

#include "app/Report.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "game/Game.h"

namespace app {

namespace {

std::string defaultAssetDir() {
    // Built content sits next to the program's folder: <build>/app/brickfire, <build>/assets.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path p(base);
        SDL_free(base);
        for (auto candidate : {p / ".." / "assets", p / "assets"})
            if (std::filesystem::exists(candidate / "Atlases")) return candidate.lexically_normal().string();
    }
    return "assets";
}

bool writeReport(const Options& o, const Report& r) {
    if (!o.report) return true;
    std::string json = r.toJson();
    if (*o.report == "-") {
        std::fwrite(json.data(), 1, json.size(), stdout);
        return true;
    }
    std::ofstream out(*o.report);
    out << json;
    if (!out) {
        engine::log::error("cannot write the report to \"", *o.report, "\"");
        return false;
    }
    return true;
}

}  // namespace

int run(const Options& o) {
    engine::log::setLevel(o.verbose ? engine::log::Level::Debug : engine::log::Level::Info);

    engine::Resources resources(o.assets ? *o.assets : defaultAssetDir());
    std::unique_ptr<engine::Platform> platform;
    if (o.headless) {
        platform = std::make_unique<engine::HeadlessPlatform>(o.windowWidth, o.windowHeight);
    } else {
        std::string error;
        engine::SdlOptions so{o.windowWidth, o.windowHeight, o.fullscreen, o.renderer, o.language};
        so.resources = &resources;
        platform = engine::createSdlPlatform(so, error);
        if (!platform) {
            std::cerr << "brickfire: cannot open a window: " << error << "\n"
                      << "To run without a window, add --headless.\n";
            return 1;
        }
    }
    if (o.language) platform->device().setLanguageCode(*o.language);

    engine::Preferences prefs(o.prefs ? *o.prefs : engine::Preferences::defaultPath());
    engine::World world({&prefs, &resources, &platform->device(), &platform->audioOutput()});
    world.graphics().setScreenSize(platform->screenWidth(), platform->screenHeight());
    world.random().setSeed(o.seed);
    game::Install(world);

    std::unique_ptr<game::Autoplay> bot = o.autoplay ? game::MakeAutoplay(world) : nullptr;
    if (!platform->headless()) {
        world.setDrawStep([&] { platform->present(world.graphics().buildDrawList()); });
    }
    world.loadSceneNow(game::OpenScene(o.world, o.level));

    auto started = std::chrono::steady_clock::now();
    game::Outcome outcome = game::Outcome::Running;
    uint64_t frames = 0;
    while (true) {
        engine::InputFrame input;
        if (!platform->poll(input, world)) break;
        if (bot) bot->fill(input);
        world.input().setFrame(std::move(input));
        world.runFrame(platform->frameDelta());
        ++frames;
        if (world.device().quitRequested) break;
        if (o.world) {
            outcome = game::LevelOutcome(world);
            if (outcome != game::Outcome::Running) break;
        }
        if (o.seconds && world.time().time() >= *o.seconds) break;
        if (o.frames && frames >= static_cast<uint64_t>(*o.frames)) break;
    }
    if (o.screenshot && !platform->saveScreenshot(*o.screenshot)) return 1;

    Report r;
    r.world = o.world.value_or(0);
    r.level = o.level.value_or(0);
    r.seed = o.seed;
    r.outcome = outcome == game::Outcome::Cleared ? "cleared" : outcome == game::Outcome::Lost ? "lost" : "running";
    r.gameSeconds = world.time().time();
    r.frames = frames;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    game::Snapshot s = game::TakeSnapshot(world);
    r.score = s.score;
    r.kills = s.kills;
    r.aiCount = s.aiCount;
    r.playerLifes = s.playerLifes;
    r.playerTankLevel = s.playerTankLevel;
    r.map = std::move(s.map);
    r.extra = std::move(s.extra);
    return writeReport(o, r) ? 0 : 1;
}

}  // namespace app
