#pragma once
// The command line of `brickfire`.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<int> world;  // 1..5
    std::optional<int> level;  // 1..35
    // The construction mode at once, with a level file to start from when the path is not
    // empty; a level file of the player's own to play at once.
    std::optional<std::string> editor;
    std::optional<std::string> levelFile;
    uint64_t seed = 1;
    int score = 0;                  // the game's score as the level opens
    std::optional<double> seconds;  // of game time (paused time counts), then "running"
    bool autoplay = false;
    bool playOn = false;  // on through the tally into the next levels, until the main menu
    std::optional<std::string> report;  // a file, or "-" for standard output
    int windowWidth = 1280, windowHeight = 720;
    bool fullscreen = false;
    std::optional<std::string> screenshot;
    std::optional<int> frames;
    std::optional<std::string> language;
    std::optional<std::string> renderer;  // "software", "accelerated", or an SDL driver name
    std::optional<std::string> record;
    std::optional<std::string> replay;
    std::optional<std::string> prefs;   // the preferences file
    std::optional<std::string> assets;  // the folder of the built content
    // The ad network's behaviour (AdNetworkSettings::Parse): by default every load fills in
    // the window and none does headless, so that a headless run is never held by an ad.
    std::optional<std::string> ads;
    // Answers the continue offer ("yes" or "no"), closes the ads and resumes after a video;
    // headless, the offer is refused when not given.
    std::optional<bool> continueAnswer;
    bool verbose = false;
    bool help = false;
};

// Parses the arguments (without the program name). On a bad argument returns nothing and
// sets `error` to a message for the user.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace app
