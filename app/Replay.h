#pragma once
// Replays: the input of a game, written frame by frame as it is played, and read back so
// that the same start and the same input play the same game again. The file is text:
//
//     brickfire-replay 2 seed=7 screen=1280x720 lang=en world=1 level=3
//     pref i Accepted 1
//     pref s Sound 01
//     12 0 1 -
//     40 0.5 1 Fire1,Enter d0:640,360.5 u0:640,360.5
//     end 600
//
// The header gives the seed, the size of the game's picture, the device's language and,
// for a run that opened a level at once, its world and level (without them the run starts
// at the first screen) and, when not 0, "score=S", the game's score as the level opened
// (--score), "ads=A", the ad network's behaviour (--ads) when given, or "open=editor" /
// "open=level-file" for a run that opened the construction mode or a player's level file at once.
// Then the preferences the run started from, one "pref" line each: i (an integer) or s (a text),
// the key and the value, with %XX for '%', spaces and control characters (newlines too). Then the
// player's level files as the run found them, one "file" line each: "levels/NAME.txt",
// "shared/NAME.txt" or "draft/Draft.txt" and the text; and the level file the run opened, "opened
// NAME TEXT". Then one line per frame in which the input changed: the frame number (the first frame
// of a run is 1), the axes "Horizontal" and "Vertical", the buttons held (engine::kRecordedButtons,
// comma-separated, or "-"), then that frame's pointer events, one token each: d (down), u (up) or m
// (move), the pointer's number, a colon and the position in pixels of the game's picture (origin at
// the bottom left), and the system's notices: f0 / f1 (the focus lost / gained), p1 / p0 (the app
// paused / resumed), and what was typed into a text, "t:TEXT" (%08 a character taken back). Axes
// and buttons hold until the next line; pointer events, notices and typing belong to their own
// frame only. The last line, "end N", is the number of frames the recorded run lasted.
//
// Version 1 files (header "brickfire-replay 1 world=W level=L seed=N [score=S]", no
// preferences, the buttons Fire1, Fire2, Back and Pause) still play.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"

namespace app {

// The screens a run may open at once, besides a level: "open=editor", "open=level-file".
inline constexpr const char* kOpensEditor = "editor";
inline constexpr const char* kOpensLevelFile = "level-file";

// A file the replayed run reads: a level file of the player's own.
struct ReplayFile {
    // "levels/NAME.txt", "shared/NAME.txt" or "draft/Draft.txt" on the shelf; an opened
    // file's name
    std::string name;
    std::string text;
    bool operator==(const ReplayFile&) const = default;
};

struct ReplayHeader {
    std::optional<int> world, level;  // the level opened at once; none: the first screen
    uint64_t seed = 1;
    int score = 0;  // the game's score as the level opened; written only when not 0
    // Recorded since version 2: the picture's size, the language and the stored values.
    std::optional<int> width, height;
    std::optional<std::string> language;
    std::optional<std::vector<engine::Preferences::Entry>> prefs;
    // The player's level files as the run found them, and for a run that opened the
    // construction mode or a level file at once ("open=editor", "open=level-file"), which
    // and the file it opened, if any.
    std::vector<ReplayFile> files;
    std::optional<std::string> open;
    std::optional<ReplayFile> opened;
    std::string ads;  // the ad network's behaviour (--ads); written only when given
};

// One line of a replay: a frame and its input.
std::string FormatReplayLine(uint64_t frame, const engine::InputFrame& input);

// Writes the input of a run as it is played.
class ReplayRecorder {
public:
    // Creates (or replaces) the file and writes the header and the preferences. False, with
    // `error` set, when the file cannot be written.
    bool open(const std::string& path, const ReplayHeader& header, std::string& error);
    void record(uint64_t frame, const engine::InputFrame& input);
    // Writes the closing "end" line. False if anything could not be written.
    bool finish(uint64_t frames);

private:
    std::ofstream out_;
    engine::InputFrame last_;
};

// Plays back a recorded run.
class ReplayPlayer {
public:
    // Ten hours of play with the input changing on every frame fit with room to spare.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    // Reads a replay; on a malformed file, nothing and `error` as "FILE:LINE: what". Only a
    // regular file of at most kMaxFileBytes is read.
    static std::optional<ReplayPlayer> load(const std::string& path, std::string& error);
    static std::optional<ReplayPlayer> parse(const std::string& text, const std::string& name,
                                             std::string& error);

    const ReplayHeader& header() const { return header_; }
    // The frame count of the recorded run, if the file gives it.
    std::optional<uint64_t> endFrame() const { return end_; }
    // The input of frame `frame`; frames must be asked for in increasing order.
    engine::InputFrame frame(uint64_t frame);

private:
    struct Line {
        uint64_t frame;
        engine::InputFrame input;
    };
    ReplayHeader header_;
    std::vector<Line> lines_;
    std::optional<uint64_t> end_;
    size_t next_ = 0;
    engine::InputFrame held_;
};

}  // namespace app
