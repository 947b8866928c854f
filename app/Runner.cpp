#include "app/Runner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Replay.h"
#include "app/Report.h"
#include "engine/adnetwork/AdNetwork.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/png/Png.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/Game.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <functional>

#include "engine/backend/web/Browser.h"
#endif

namespace app {

namespace {

// SIGTERM and SIGINT end the run as the window's close button does: the frame loop stops,
// the report and the replay are written, and the program ends with code 0.
volatile std::sig_atomic_t gStopAsked = 0;

extern "C" void AskToStop(int) {
    gStopAsked = 1;
}

void CatchStopSignals() {
    gStopAsked = 0;
    struct sigaction action {};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The folder the content is built into; a marker folder tells it is really there.
bool HoldsContent(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder / "Atlases", ec);
}

std::string defaultAssetDir() {
    // Built content sits next to the program's folder: <build>/app/brickfire, <build>/assets.
    std::vector<std::filesystem::path> candidates;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path p(base);
        SDL_free(base);
        candidates = {p / ".." / "assets", p / "assets"};
    }
    for (const auto& candidate : candidates)
        if (HoldsContent(candidate)) return candidate.lexically_normal().string();
    // None holds it: the first is named in the message that follows.
    return candidates.empty() ? std::filesystem::absolute("assets").string()
                              : candidates.front().lexically_normal().string();
}

// Without its content the game can show nothing: one line says where it looked and what to
// do, instead of a line for every picture and sound.
bool ContentIsThere(const std::string& folder) {
    if (HoldsContent(folder)) return true;
    std::error_code ec;
    const bool exists = std::filesystem::exists(folder, ec);
    std::cerr << "brickfire: no game content in \"" << folder << "\" ("
              << (exists ? "it holds no Atlases folder" : "no such folder")
              << "): build the game first (scripts/play builds and starts it), or name the "
                 "folder of the built content with --assets DIR\n";
    return false;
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

// The game is played in landscape: a narrower window, a portrait one too, shows the game
// whole in a 4:3 picture, letterboxed.
constexpr double kNarrowestPicture = 4.0 / 3.0;

std::unique_ptr<engine::Platform> OpenPlatform(const Options& o, engine::Resources& resources) {
    if (o.headless) {
        engine::PictureSize p =
            engine::PictureFor(o.windowWidth, o.windowHeight, kNarrowestPicture);
        return std::make_unique<engine::HeadlessPlatform>(p.w, p.h);
    }
#if defined(__GLIBC__)
    // A window's pictures are large blocks that come and go with the screens (a menu left, a
    // level's console drawn again): each is mapped on its own and given back whole when
    // freed, never left as a hole in a heap that only grows. (The heap would map large
    // blocks so only until the first is freed.)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    std::string error;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the runner's own handlers stay
    engine::SdlOptions so{o.windowWidth, o.windowHeight, o.fullscreen, o.renderer, o.language};
    so.minAspect = kNarrowestPicture;
    so.resources = &resources;
    std::unique_ptr<engine::Platform> platform = engine::createSdlPlatform(so, error);
    if (!platform)
        std::cerr << "brickfire: cannot open a window: " << error << "\n"
                  << "To run without a window, add --headless.\n";
    return platform;
}

// A replay brings the start it was recorded from: the world and level (or none), the seed,
// and since version 2 the picture's size and the language.
void TakeReplayHeader(Options& o, const ReplayHeader& h) {
    if (o.world && (o.world != h.world || o.level != h.level))
        engine::log::warn("the replay's own start is played, not the level asked for");
    o.world = h.world;
    o.level = h.level;
    o.seed = h.seed;
    o.score = h.score;
    if (h.width && h.height) {
        o.windowWidth = *h.width;
        o.windowHeight = *h.height;
    }
    if (h.language) o.language = h.language;
    o.editor.reset();
    o.levelFile.reset();
    if (h.open == std::string(kOpensEditor)) o.editor = h.opened ? h.opened->name : "";
    if (h.open == std::string(kOpensLevelFile)) o.levelFile = h.opened ? h.opened->name : "";
    o.ads = h.ads.empty() ? std::nullopt : std::optional<std::string>(h.ads);
}

// The level file a run opens: the one named on the command line, or the one a replay
// carries. Nothing for a run that opens none; the exit code 2 and a message when it cannot
// be read.
std::optional<game::LevelFile> LevelFileToOpen(const Options& o, const ReplayPlayer* replay,
                                               bool& broken) {
    broken = false;
    if (replay) {
        if (const std::optional<ReplayFile>& opened = replay->header().opened)
            return game::LevelFile{opened->name, opened->text};
        return std::nullopt;
    }
    const std::string path = o.levelFile.value_or(o.editor.value_or(""));
    if (path.empty()) return std::nullopt;
    std::string error;
    std::optional<game::LevelFile> file = game::ReadLevelFile(path, error);
    if (!file) {
        std::cerr << "brickfire: " << error << "\n";
        broken = true;
    }
    return file;
}

// The scene the run opens with: a level file to play, the construction mode, a level, or
// the first screen. Nothing when the level file cannot be played (its error is told).
std::optional<int> FirstScene(const Options& o, engine::World& world,
                              const std::optional<game::LevelFile>& file) {
    if (o.levelFile) {
        std::string error;
        std::optional<int> scene = file ? game::OpenLevelFile(world, *file, error) : std::nullopt;
        if (!scene) std::cerr << "brickfire: " << error << "\n";
        return scene;
    }
    if (o.editor) return game::OpenEditor(world, file);
    return game::OpenScene(world, o.world, o.level);
}

// The preferences file. A page's files last only as long as the page: in the browser its
// folder is kept in the browser's storage, read back before the store reads the file and
// written after every change.
engine::Preferences OpenPreferencesFile(const std::string& path) {
#ifdef __EMSCRIPTEN__
    bool kept = engine::browser::KeepFolder(std::filesystem::path(path).parent_path().string());
    engine::Preferences prefs(path);
    if (kept) prefs.onStored(engine::browser::StoreKeptFolders);
    return prefs;
#else
    return engine::Preferences(path);
#endif
}

// The stored values a run starts from: a replay's own, in memory (replaying touches no
// one's progress); else the file; else, headless, none (stored values steer the game, the
// last bonus drawn, and a seed must replay it exactly).
engine::Preferences OpenPreferences(const Options& o, const ReplayPlayer* replay) {
    engine::Preferences prefs;
    if (replay && replay->header().prefs) {
        if (o.prefs)
            engine::log::warn(
                "a replay plays from the preferences it recorded: --prefs is left unused");
        for (const engine::Preferences::Entry& e : *replay->header().prefs) {
            if (e.number)
                prefs.setInt(e.key, *e.number);
            else
                prefs.setString(e.key, e.text);
        }
        return prefs;
    }
    if (o.prefs || !o.headless)
        return OpenPreferencesFile(o.prefs.value_or(engine::Preferences::defaultPath()));
    return prefs;
}

// The network's behaviour: as asked, else every load fills in the window and none does
// headless. Headless, recorded and replayed runs take the network's notices in lockstep
// with the frames, so that they play the same game again.
void SetUpAdNetwork(const Options& o, engine::World& world) {
    std::string error;
    engine::AdNetworkSettings settings =
        o.ads
            ? engine::AdNetworkSettings::Parse(*o.ads, error).value_or(engine::AdNetworkSettings{})
        : o.headless ? engine::AdNetworkSettings::None()
                     : engine::AdNetworkSettings::Fill();
    world.ads().setSettings(settings);
    world.ads().setSeed(o.seed);
    world.ads().setLockstep(o.headless || o.record || o.replay);
}

// The start's steps in the log at the debug level (--verbose), in milliseconds since the
// run began: where the time to the first frame goes.
class StartClock {
public:
    void note(const char* step) const {
        const auto since = std::chrono::steady_clock::now() - began_;
        engine::log::debug("start: ", step, " after ",
                           std::chrono::duration_cast<std::chrono::milliseconds>(since).count(),
                           " ms");
    }

private:
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

struct RunResult {
    uint64_t frames = 0;
    game::RunLog log;
};

const char* OutcomeName(game::Outcome outcome) {
    return outcome == game::Outcome::Cleared ? "cleared"
           : outcome == game::Outcome::Lost  ? "lost"
                                             : "running";
}

// The frame loop. Recorded and replayed runs step on the fixed frame time, in the window
// too, so that a replay plays the same game wherever it runs.
void RunFrames(const Options& o, engine::Platform& platform, engine::World& world,
               ReplayPlayer* replay, ReplayRecorder* recorder, const StartClock& clock,
               RunResult& r) {
    std::unique_ptr<game::Autoplay> bot = o.autoplay ? game::MakeAutoplay(world) : nullptr;
    // Headless, someone must answer the continue offer and close the ads.
    std::unique_ptr<game::Autoplay> answer =
        o.continueAnswer || o.headless
            ? game::MakeContinueAnswer(world, o.continueAnswer.value_or(false))
            : nullptr;
    bool fixedStep = replay || recorder;
    bool replayToItsEnd = replay && replay->endFrame();
    while (true) {
        engine::InputFrame input;
        if (!platform.poll(input, world)) break;
        if (gStopAsked) {
            engine::log::info("asked to stop: leaving the game");
            break;
        }
        uint64_t frame = r.frames + 1;
        // The system's notices (focus, pause) travel with the frame's input: recorded, or
        // replaced by the recorded ones, so that a replay pauses where the game paused.
        input.notices = world.takeAppNotices();
        if (replay)
            input = replay->frame(frame);
        else if (bot)
            bot->fill(input);
        if (answer && !replay) answer->fill(input);
        if (recorder) recorder->record(frame, input);
        for (const engine::AppNotice& notice : input.notices)
            world.notify(notice);
        world.input().setFrame(std::move(input));
        double delta = platform.frameDelta();
        world.runFrame(fixedStep ? engine::HeadlessPlatform::kFrameTime : delta);
        r.frames = frame;
        if (frame == 1) clock.note("the first frame is shown");
        r.log.afterFrame(world);
        if (world.device().quitRequested) break;
        bool home = game::AtMainMenu(world) || (o.levelFile && game::AtEditor(world));
        if (RunIsOver(o, replayToItsEnd, r.log.handedOver(), home)) break;
        // Paused time counts too: a game that stands paused still ends. Unpaused, real and
        // game time run alike, so the run ends on the same frame as by game time alone.
        if (o.seconds &&
            (world.time().time() >= *o.seconds || world.time().realtime() >= *o.seconds))
            break;
        if (o.frames && r.frames >= static_cast<uint64_t>(*o.frames)) break;
        if (replayToItsEnd && r.frames >= *replay->endFrame()) break;
    }
}

// The report's own fields describe the last level played; `levels` lists them all.
Report MakeReport(const Options& o, engine::World& world, const RunResult& run,
                  double wallSeconds) {
    Report r;
    const std::vector<game::LevelRecord>& levels = run.log.levels();
    r.world = levels.empty() ? o.world.value_or(0) : levels.back().world;
    r.level = levels.empty() ? o.level.value_or(0) : levels.back().level;
    r.userLevel = levels.empty() ? std::string() : levels.back().userLevel;
    r.seed = o.seed;
    r.outcome = OutcomeName(levels.empty() ? game::Outcome::Running : levels.back().outcome);
    r.gameSeconds = world.time().time();
    r.frames = run.frames;
    r.wallSeconds = wallSeconds;
    game::Snapshot s = run.log.snapshot(world);
    r.score = s.score;
    r.kills = s.kills;
    r.aiCount = s.aiCount;
    r.playerLifes = s.playerLifes;
    r.playerTankLevel = s.playerTankLevel;
    r.map = std::move(s.map);
    r.extra = std::move(s.extra);
    for (const game::LevelRecord& l : levels) {
        // A level still in play stands as it is now.
        bool inPlay = l.outcome == game::Outcome::Running;
        r.levels.push_back({l.world, l.level, l.userLevel, OutcomeName(l.outcome),
                            inPlay ? s.score : l.score, inPlay ? s.kills : l.kills,
                            inPlay ? world.time().timeSinceSceneLoad() : l.gameSeconds});
    }
    game::StoredProgress stored = game::ReadStoredProgress(world);
    r.hiScore = stored.hiScore;
    r.passedLevels = stored.passedLevels;
    r.scene = world.sceneIndex();
    for (const engine::Preferences::Entry& e : world.prefs().entries())
        r.prefs.push_back({e.key, e.number, e.text});
    return r;
}

#ifdef __EMSCRIPTEN__
// The report of the game as it stands, for the page and its test, while a run goes on.
std::function<std::string()> PageReport;
#endif

}  // namespace

bool RunIsOver(const Options& o, bool replayToItsEnd, bool levelHandedOver, bool atHome) {
    if (!o.headless || replayToItsEnd) return false;
    if (o.playOn) return atHome;
    return (o.world || o.levelFile) && levelHandedOver;
}

int run(const Options& given) {
    engine::log::setLevel(given.verbose ? engine::log::Level::Debug : engine::log::Level::Info);
    const StartClock clock;
    CatchStopSignals();
    Options o = given;
    std::optional<ReplayPlayer> replay;
    if (o.replay) {
        std::string error;
        replay = ReplayPlayer::load(*o.replay, error);
        if (!replay) {
            std::cerr << "brickfire: " << error << "\n";
            return 2;
        }
        TakeReplayHeader(o, replay->header());
    }
    // The platform plays sounds as soon as a scene starts, so it gets the resources first.
    const engine::PngDecoder pictures;
    engine::Resources resources(o.assets ? *o.assets : defaultAssetDir(), &pictures);
    if (!ContentIsThere(resources.root())) return 1;
    std::unique_ptr<engine::Platform> platform = OpenPlatform(o, resources);
    if (!platform) return 1;
    clock.note(o.headless ? "the platform is ready" : "the window is open");
    if (o.language) platform->device().setLanguageCode(*o.language);
    engine::Preferences prefs = OpenPreferences(o, replay ? &*replay : nullptr);
    bool broken = false;
    std::optional<game::LevelFile> file = LevelFileToOpen(o, replay ? &*replay : nullptr, broken);
    if (broken) return 2;

    engine::World world({&prefs, &resources, &platform->device(), &platform->audioOutput()});
    world.graphics().setScreenSize(platform->screenWidth(), platform->screenHeight());
    world.random().setSeed(o.seed);
    SetUpAdNetwork(o, world);
    game::Install(world);
    clock.note("the game is installed");
#ifdef __EMSCRIPTEN__
    // The player's levels live in the preferences' folder, which the page keeps.
    if (prefs.writesToFile()) game::OnLevelFileWritten(engine::browser::StoreKeptFolders);
#endif
    if (replay) {
        std::vector<game::ShelfFile> files;
        for (const ReplayFile& f : replay->header().files)
            files.push_back({f.name, f.text});
        game::StockShelf(files);
    }

    std::optional<ReplayRecorder> recorder;
    if (o.record) {
        std::string error;
        recorder.emplace();
        ReplayHeader header;
        header.world = o.world;
        header.level = o.level;
        header.seed = o.seed;
        header.score = o.score;
        header.ads = o.ads.value_or("");
        header.width = platform->screenWidth();
        header.height = platform->screenHeight();
        header.language = platform->device().languageCode();
        header.prefs = prefs.entries();
        for (const game::ShelfFile& f : game::ShelvedLevels())
            header.files.push_back({f.path, f.text});
        if (o.editor || o.levelFile) header.open = o.editor ? kOpensEditor : kOpensLevelFile;
        if (file) header.opened = ReplayFile{file->name, file->text};
        if (!recorder->open(*o.record, header, error)) {
            std::cerr << "brickfire: " << error << "\n";
            return 1;
        }
    }

    if (!platform->headless()) world.setDrawStep([&] { platform->presentFrom(world.graphics()); });
    std::optional<int> scene = FirstScene(o, world, file);
    if (!scene) return 2;
    if (o.world) game::SetScore(o.score);
    world.loadSceneNow(*scene);
    clock.note("the first screen is built");

    auto started = std::chrono::steady_clock::now();
    RunResult result;
#ifdef __EMSCRIPTEN__
    PageReport = [&] {
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return MakeReport(o, world, result, wall).toJson();
    };
#endif
    RunFrames(o, *platform, world, replay ? &*replay : nullptr, recorder ? &*recorder : nullptr,
              clock, result);
#ifdef __EMSCRIPTEN__
    PageReport = nullptr;
#endif
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    bool ok = true;
    if (recorder && !recorder->finish(result.frames)) {
        engine::log::error("the replay \"", *o.record, "\" could not be written completely");
        ok = false;
    }
    if (o.screenshot && !platform->saveScreenshot(*o.screenshot)) ok = false;
    return writeReport(o, MakeReport(o, world, result, wall)) && ok ? 0 : 1;
}

}  // namespace app

#ifdef __EMSCRIPTEN__
// Module.UTF8ToString(Module._brickfire_report()): the --report object of the game as it
// stands ("{}" before the game runs).
extern "C" EMSCRIPTEN_KEEPALIVE const char* brickfire_report() {
    static std::string json;
    json = app::PageReport ? app::PageReport() : "{}";
    return json.c_str();
}
#endif
