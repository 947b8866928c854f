#pragma once
// The JSON report of a run: one object, written when the run ends.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One level of the run.
struct LevelReport {
    int world = 0;
    int level = 0;
    std::string userLevel;  // the name of a level of the player's own; empty in the campaign
    std::string outcome = "running";
    int score = 0;
    std::array<int, 4> kills{};
    double gameSeconds = 0;
};

struct Report {
    int world = 0;
    int level = 0;
    std::string userLevel;  // the last level's, if it was one of the player's own
    uint64_t seed = 1;
    std::string outcome = "running";  // "cleared", "lost" or "running"
    double gameSeconds = 0;
    uint64_t frames = 0;
    double wallSeconds = 0;
    int score = 0;
    std::array<int, 4> kills{};
    int aiCount = 0;
    int playerLifes = 0;
    int playerTankLevel = 0;
    std::vector<std::vector<int>> map;                       // rows from 0 (the bottom)
    std::vector<std::pair<std::string, std::string>> extra;  // further fields, as JSON text
    std::vector<LevelReport> levels;                         // every level played, in order
    int hiScore = 0;                                         // as stored at the end
    int passedLevels = 0;                                    // as stored at the end
    int scene = -1;                                          // where the run ended
    struct Stored {
        std::string key;
        std::optional<int> number;  // an integer, else the text
        std::string text;
    };
    std::vector<Stored> prefs;  // the stored preferences at the end

    std::string toJson() const;
};

}  // namespace app
