#pragma once
// What the program needs from the game: install its content into a world, say which
// scene opens, tell how the level in play stands, and read the numbers of a run's report.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
struct InputFrame;
}  // namespace engine

namespace game {

// Scenes, sprites, sounds and physics layers of the game.
void Install(engine::World& world);

// The scene to open first: the consent screen, or the level screen at once when a world
// and a level are given (with the game's values set for that level; level 0 opens the
// world's level chooser, with its cartridge opening).
int OpenScene(std::optional<int> worldNumber, std::optional<int> levelNumber);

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

// A built-in player that steers through the same input a person uses.
class Autoplay {
public:
    virtual ~Autoplay() = default;
    virtual void fill(engine::InputFrame& input) = 0;
};
std::unique_ptr<Autoplay> MakeAutoplay(engine::World& world);

}  // namespace game
