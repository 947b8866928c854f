/*
 * Connects the game to the program that hosts it. Install comes first, since it resets the shared
 * state and registers the scenes; then OpenScene, OpenLevelFile or OpenEditor prepares that state
 * and returns the build index to open, leaving the loading to the caller. During play, RunLog is
 * called after a frame, notices new level screens by their referee object, and freezes a Snapshot
 * when the score tally appears. Reports read that frozen copy, or the live state while no
 * hand-over is held.
 */
#include "game/Game.h"

#include <cstdlib>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SourceFile.h"
#include "engine/world/World.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/bonuses/BonusStats.h"
#include "game/content/Advertising.h"
#include "game/content/EditorScene.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/Layers.h"
#include "game/content/LevelScene.h"
#include "game/editor/EditorActions.h"
#include "game/editor/EditorSession.h"
#include "game/editor/LevelShelf.h"
#include "game/flow/GameLevelProgress.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/TextKeys.h"
#include "game/world/LevelChecker.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
// The player's levels are kept beside the preferences, and in memory with them.
std::string DataFolderOf(const engine::Preferences& prefs) {
    // Preferences without a file path live in memory, and the shelf then gets no folder either.
    if (prefs.filePath().empty()) return {};
    return std::filesystem::path(prefs.filePath()).parent_path().string();
}
}  // namespace

void Install(engine::World& world) {
    ResetSharedState();
    ResetBonusStats();
    ResetEditorSession();
    // The shelf is replaced before RestoreDraft runs, the same order StockShelf keeps.
    Shelf() = LevelShelf(DataFolderOf(world.prefs()));
    editing::RestoreDraft();
    GameLevelProgress::continuesGranted = 0;
    engine::Graphics& graphics = world.graphics();
    // Both sides become float before the division: 1280 by 720 gives about 1.78, where whole
    // numbers would give 1.
    shared().Aspect =
        static_cast<float>(graphics.screenWidth()) / static_cast<float>(graphics.screenHeight());
    for (const char* atlas : {"sprites", "screens"})
        graphics.sprites().loadAtlas(world.resources(), atlas);
    layers::Configure(world.physics());
    Localisation::Install(world.resources());
    InstallAdvertising(world);
    // Adding a scene only stores its builder under the index; no scene object exists until the
    // world loads it.
    world.scenes().add(scenes::kConsent, {"consent", BuildConsentScene});
    world.scenes().add(scenes::kSplash, {"splash", BuildSplashScene});
    world.scenes().add(scenes::kMainMenu, {"main menu", BuildMainMenuScene});
    world.scenes().add(scenes::kLevel, {"level", BuildLevelScene});
    world.scenes().add(scenes::kEditor, {"editor", BuildEditorScene});
}

int OpenScene(engine::World& world, std::optional<int> worldNumber,
              std::optional<int> levelNumber) {
    // The language is chosen before the first screen: the consent notice comes before the
    // splash screen (which chooses it again, the same), and a text looked up before the
    // choice would leave the whole run in English. The level screen opened directly skips
    // the splash screen altogether.
    Localisation::ChooseDeviceLanguage(world.device());
    // Both numbers are needed: a world without a level, or a level without a world, is ignored and
    // the consent screen opens.
    if (!worldNumber || !levelNumber) return scenes::kConsent;
    shared().currWorld = std::to_string(*worldNumber);
    // Level 0: no level chosen yet, the screen opens as the world's level chooser.
    shared().currLevel = *levelNumber > 0 ? *levelNumber : 1;
    // Level 7 gives currLevel 7 and true; level 0 gives currLevel 1 and false, and RunLog keeps no
    // record for a screen opened with false.
    shared().LevelSelected = *levelNumber > 0;
    return scenes::kLevel;
}

void SetScore(int score) {
    shared().score = score;
}

// Only reads the text, up to the shelf's size limit. Whether it is a valid level is found out in
// OpenLevelFile, so a file that reads well can still be refused there.
std::optional<LevelFile> ReadLevelFile(const std::string& path, std::string& error) {
    engine::SourceError problem;
    std::optional<std::string> text =
        engine::ReadSourceFile(path, problem, LevelShelf::kMaxFileBytes);
    if (!text) {
        error = problem.text();
        return std::nullopt;
    }
    return LevelFile{LevelShelf::NameFrom(path), std::move(*text)};
}

// The text must first parse and then pass the level checks. The shared state is touched only after
// both, so a refused file starts no level, though the language has been chosen by then.
std::optional<int> OpenLevelFile(engine::World& world, const LevelFile& file, std::string& error) {
    Localisation::ChooseDeviceLanguage(world.device());
    engine::SourceError problem;
    std::optional<LevelText> level = LevelSource::parse(file.text, file.name + ".txt", problem);
    if (!level) {
        error = problem.text();
        return std::nullopt;
    }
    std::vector<std::string> problems = LevelChecker::check(level->grid);
    if (!problems.empty()) {
        // Several checks may fail at once; only the first is reported.
        error = file.name + ".txt: it cannot be played: " + problems.front();
        return std::nullopt;
    }
    BeginUserLevel(UserLevel::From(file.name, *level));
    return scenes::kLevel;
}

int OpenEditor(engine::World& world, const std::optional<LevelFile>& file) {
    Localisation::ChooseDeviceLanguage(world.device());
    // The editor scene is returned whatever becomes of the text, so the caller gets no sign of a
    // parse error here.
    if (file) editing::OpenText(file->name, file->text, text::Key("EditorOpened"));
    return scenes::kEditor;
}

std::vector<ShelfFile> ShelvedLevels() {
    std::vector<ShelfFile> files;
    for (const LevelShelf::File& f : Shelf().files())
        files.push_back({f.path, f.text});
    return files;
}

// A fresh shelf takes the place of the one on the player's folder before stocking, so the given
// files do not mix with the player's own. The draft is restored last, from the new stock.
void StockShelf(const std::vector<ShelfFile>& files) {
    std::vector<LevelShelf::File> stocked;
    for (const ShelfFile& f : files)
        stocked.push_back({f.path, f.text});
    Shelf() = LevelShelf();
    Shelf().stock(stocked);
    editing::RestoreDraft();
}

void OnLevelFileWritten(std::function<void()> hook) {
    Shelf().onWritten(std::move(hook));
}

// A load that is merely requested does not count: the index changes when the world replaces the
// scene at the end of the frame.
bool AtMainMenu(const engine::World& world) {
    return world.sceneIndex() == scenes::kMainMenu;
}

bool AtEditor(const engine::World& world) {
    return world.sceneIndex() == scenes::kEditor;
}

namespace {
// These must match the names the level's objects are created with. Under another name the tally
// would never be found and the outcome would stay Running; without the referee no level would be
// logged.
constexpr const char* kTallyName = "ScreenScore";
constexpr const char* kRefereeName = "GameLevelProgress";

// The level has handed over when the score tally's panel is up.
Outcome OutcomeWith(const engine::World& world, bool tallyUp) {
    // The tally decides whether the level is over, the lives only how it ended: zero lives without
    // the tally is still Running, and with it Lost.
    if (world.sceneIndex() != scenes::kLevel || !tallyUp) return Outcome::Running;
    return shared().playerLifes <= 0 ? Outcome::Lost : Outcome::Cleared;
}
}  // namespace

Outcome LevelOutcome(engine::World& world) {
    return OutcomeWith(world, world.find(kTallyName) != nullptr);
}

namespace {
// {"placed": n, "picked": [six counts, in the order of the bonus types]}
std::string BonusesJson() {
    const BonusStats& stats = bonusStats();
    std::string json = "{\"placed\": " + std::to_string(stats.placed) + ", \"picked\": [";
    for (size_t i = 0; i < stats.picked.size(); ++i)
        json += (i ? ", " : "") + std::to_string(stats.picked[i]);
    return json + "]}";
}
}  // namespace

// Copies plain values, so the result stays valid after the level is gone. The extra fields hold
// finished JSON text, which is why the continues count goes in as bare digits.
Snapshot TakeSnapshot(engine::World&) {
    const SharedState& s = shared();
    Snapshot snap;
    snap.score = s.score;
    snap.kills = {s.FirstAIDead, s.SecondAIDead, s.ThirdAIDead, s.FourthAIDead};
    snap.aiCount = s.aiCount;
    snap.playerLifes = s.playerLifes;
    snap.playerTankLevel = s.playerTankLevel;
    snap.map = s.map.toRows();
    snap.extra.emplace_back("bonuses", BonusesJson());
    snap.extra.emplace_back("continues", std::to_string(GameLevelProgress::continuesGranted));
    return snap;
}

const RunLog::Watched& RunLog::watch(engine::World& world) {
    // The lists are looked up again only when another world is passed. Their contents change as
    // objects come and go, so the caller picks the active object from them on every frame.
    if (watched_.world != &world)
        watched_ = {&world, &world.filedUnderName(kRefereeName), &world.filedUnderName(kTallyName)};
    return watched_;
}

void RunLog::afterFrame(engine::World& world) {
    if (world.sceneIndex() != scenes::kLevel) return;
    const Watched& watched = watch(world);
    // A level screen is new when its referee is: each load builds one.
    engine::Object* referee = engine::Stage::firstActive(*watched.referees);
    // Ids are compared rather than pointers, since a new referee may be built at the address of a
    // destroyed one.
    if (referee && referee->id() != levelScreen_) {
        // Stored before the chooser test, so the chooser's referee counts as seen and is not
        // looked at again.
        levelScreen_ = referee->id();
        const SharedState& s = shared();
        if (s.LevelSelected) {  // not the level chooser
            LevelRecord r;
            r.world = s.currWorld ? std::atoi(s.currWorld->c_str()) : 0;
            r.level = s.currLevel;
            if (s.userLevel) r.userLevel = s.userLevel->name;
            levels_.push_back(r);
            // Drops the previous level's frozen state; until this level hands over, snapshot()
            // reports live values.
            handOver_.reset();
        }
    }
    // Once the last level has handed over, its record is left alone, so what the tally screen does
    // to the score afterwards does not reach it.
    if (levels_.empty() || handedOver()) return;
    Outcome outcome = OutcomeWith(world, engine::Stage::firstActive(*watched.tallies) != nullptr);
    if (outcome == Outcome::Running) return;
    LevelRecord& r = levels_.back();
    // Taken once, and the record's score and kills are copied from it, so record and report agree.
    handOver_ = TakeSnapshot(world);
    r.outcome = outcome;
    r.score = handOver_->score;
    r.kills = handOver_->kills;
    r.gameSeconds = world.time().timeSinceSceneLoad();
}

Snapshot RunLog::snapshot(engine::World& world) const {
    return handOver_ ? *handOver_ : TakeSnapshot(world);
}

StoredProgress ReadStoredProgress(engine::World& world) {
    return {world.prefs().getInt(prefs::kHiScore), world.prefs().getInt(prefs::kPassedLevels)};
}

std::unique_ptr<Autoplay> MakeAutoplay(engine::World& world) {
    return std::make_unique<AutoplayBot>(world);
}

}  // namespace game
