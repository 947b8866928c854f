#pragma once
// What the program needs from the game: install its content into a world, say which
// scene opens, tell how the level in play stands, follow a run level by level, and read the
// numbers of a run's report.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
class World;
struct InputFrame;
}  // namespace engine

namespace game {

// Scenes, sprites, sounds, physics layers and string tables of the game.
void Install(engine::World& world);

// The scene to open first: the consent screen, or the level screen at once when a world
// and a level are given (with the game's values set for that level; level 0 opens the
// world's level chooser, with its cartridge opening). Either way the language of the texts
// is chosen from the device's first.
int OpenScene(engine::World& world, std::optional<int> worldNumber, std::optional<int> levelNumber);
// The game's score, as if the levels before had earned it.
void SetScore(int score);

// A level file of the player's own, a level source with its line-up and pace, and its name.
struct LevelFile {
    std::string name;
    std::string text;
};
// The level file at `path` (any file the player names), within the size of a level file;
// its name is the file's own. Nothing, with `error`, when it cannot be read.
std::optional<LevelFile> ReadLevelFile(const std::string& path, std::string& error);

// The scene to open first to play `file` on the level screen, as the editor's play button
// does. Nothing, with `error` ("NAME:LINE:COLUMN: what", or the level checks it fails),
// when it cannot be played.
std::optional<int> OpenLevelFile(engine::World& world, const LevelFile& file, std::string& error);
// The scene to open first for the construction mode, with `file` on its field when given;
// a file that does not parse leaves the field as it was, with its error on the screen.
int OpenEditor(engine::World& world, const std::optional<LevelFile>& file);

// The player's level files (slots, shared levels, the level being built) as
// "levels/NAME.txt", "shared/NAME.txt" and "draft/Draft.txt" with their texts: a replay records
// them at its start and puts them back on a shelf in memory when it plays.
struct ShelfFile {
    std::string path;
    std::string text;
};
std::vector<ShelfFile> ShelvedLevels();
void StockShelf(const std::vector<ShelfFile>& files);
// Called after each level file has reached the player's folder (a browser page keeps it).
void OnLevelFileWritten(std::function<void()> hook);

// The main menu is up: a game's flow has come back to it.
bool AtMainMenu(const engine::World& world);
// The construction mode is up: a level of the player's own has come back to it.
bool AtEditor(const engine::World& world);

enum class Outcome { Running, Cleared, Lost };
// "Cleared" or "Lost" once a level has handed over to the score tally.
Outcome LevelOutcome(engine::World& world);

struct Snapshot {
    int score = 0;
    std::array<int, 4> kills{};
    int aiCount = 0;
    int playerLifes = 0;
    int playerTankLevel = 0;
    std::vector<std::vector<int>> map;
    std::vector<std::pair<std::string, std::string>> extra;  // further report fields as JSON
};
Snapshot TakeSnapshot(engine::World& world);

// One level of a run, as it stood when it handed over to the score tally (or, for a level
// still in play, now).
struct LevelRecord {
    int world = 0;
    int level = 0;
    std::string userLevel;  // the name of a level of the player's own; empty in the campaign
    Outcome outcome = Outcome::Running;
    int score = 0;
    std::array<int, 4> kills{};
    double gameSeconds = 0;  // of game time since the level screen opened
};

// Follows a run frame by frame: every level played, in order, and the game's state at the
// last one's hand-over.
class RunLog {
public:
    void afterFrame(engine::World& world);
    const std::vector<LevelRecord>& levels() const { return levels_; }
    // The last level played has handed over to the score tally.
    bool handedOver() const {
        return !levels_.empty() && levels_.back().outcome != Outcome::Running;
    }
    // The state for the report: as at the last level's hand-over, or now.
    Snapshot snapshot(engine::World& world) const;

private:
    // The level screen's referee and its score tally, as the world files them by name:
    // looked up once per world, not every frame.
    struct Watched {
        const engine::World* world = nullptr;
        const std::vector<engine::Object*>* referees = nullptr;
        const std::vector<engine::Object*>* tallies = nullptr;
    };
    const Watched& watch(engine::World& world);

    Watched watched_;
    uint64_t levelScreen_ = 0;  // the referee of the level screen seen last
    std::vector<LevelRecord> levels_;
    std::optional<Snapshot> handOver_;
};

// What the preferences hold at this moment.
struct StoredProgress {
    int hiScore = 0;
    int passedLevels = 0;
};
StoredProgress ReadStoredProgress(engine::World& world);

// A built-in player that steers through the same input a person uses.
class Autoplay {
public:
    virtual ~Autoplay() = default;
    virtual void fill(engine::InputFrame& input) = 0;
};
std::unique_ptr<Autoplay> MakeAutoplay(engine::World& world);
// A player who answers the offer of a life for a video (`yes`), lets a video play to its
// end, closes every ad once it can, and resumes the game the video left paused.
std::unique_ptr<Autoplay> MakeContinueAnswer(engine::World& world, bool yes);

}  // namespace game
