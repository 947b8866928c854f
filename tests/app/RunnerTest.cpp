// The brickfire program as a player or a script runs it.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "app/Runner.h"
#include "engine/storage/Preferences.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Brickfire;
using testing_support::ProgramRun;
using testing_support::Read;
using testing_support::WithoutWallTime;

struct PlayedLevel {
    int world, level;
    std::string outcome;
};

// The whole number after `"key": ` at `from` or later; -999 when there is none.
int IntAfter(const std::string& json, const std::string& key, size_t from = 0) {
    size_t at = json.find("\"" + key + "\": ", from);
    // The 4 covers the two quotes, the colon and the space: for level, 5 + 4 = 9 characters lead
    // from the opening quote to the number. atoi stops at the first character that does not belong
    // to a whole number, so a following comma needs no handling.
    return at == std::string::npos ? -999 : std::atoi(json.c_str() + at + key.size() + 4);
}

// Takes the first occurrence in the whole report. For a key that the entries of the levels list
// also carry, such as level, the result is the top-level value only as long as that is written
// before the list.
int IntField(const std::string& json, const std::string& key) {
    return IntAfter(json, key);
}

// The report's "levels", in order.
std::vector<PlayedLevel> LevelsIn(const std::string& json) {
    std::vector<PlayedLevel> levels;
    size_t list = json.find("\"levels\": [");
    // An entry holds a list of its own, the kills, so the first closing bracket may belong to an
    // entry. The one that ends the levels list stands at the start of a line.
    size_t end = json.find(']', json.find("\n]", list));
    // A search without a match gives npos, the largest size_t, so the condition fails and the loop
    // stops. A report with no levels list yields an empty vector the same way.
    for (size_t at = json.find("{\"world\"", list); at < end;
         at = json.find("{\"world\"", at + 1)) {
        // 12 is the key with its quotes (9), the colon, the space and the value's opening quote,
        // so outcome lands on the first letter of the word.
        size_t outcome = json.find("\"outcome\": \"", at) + 12;
        levels.push_back({IntAfter(json, "world", at), IntAfter(json, "level", at),
                          json.substr(outcome, json.find('"', outcome) - outcome)});
    }
    return levels;
}

TEST(Runner, AHeadlessLevelReportsItsStateAndMap) {
    testing_support::TempDir dir;
    ProgramRun r =
        Brickfire("--headless --world 1 --level 1 --seconds 1 --prefs " + (dir / "prefs").string() +
                  " --report " + (dir / "report.json").string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string json = Read(dir / "report.json");
    EXPECT_NE(json.find("\"world\": 1, \"level\": 1, \"seed\": 1, \"outcome\": \"running\""),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"frames\": 60"), std::string::npos) << json;  // 1 s at 60 frames a second
    // Counting opening brackets checks the report's shape without a JSON parser: the kills, the
    // map and its 26 rows, the bonuses, then the levels list and the kills of its single entry
    // make 31. A new array in the report changes this sum.
    EXPECT_EQ(std::count(json.begin(), json.end(), '['), 1 + 1 + 26 + 1 + 2)
        << "kills, 26 rows of the map, the bonuses picked, and the levels with their kills";
    EXPECT_EQ(LevelsIn(json).size(), 1u);
    EXPECT_EQ(LevelsIn(json)[0].outcome, "running");
    EXPECT_EQ(IntField(json, "scene"), 2);
}

TEST(Runner, ARecordedGameReplaysToTheSameReport) {
    testing_support::TempDir dir;
    std::string prefs = " --prefs " + (dir / "prefs").string();
    std::string replay = (dir / "game.replay").string();
    ProgramRun recorded =
        Brickfire("--headless --world 2 --level 4 --seed 9 --seconds 3 --autoplay --record " +
                  replay + prefs + " --report " + (dir / "a.json").string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    // With a start position of 0, rfind can match only at index 0, so this checks that the file
    // begins with the header.
    EXPECT_EQ(Read(replay).rfind(
                  "brickfire-replay 2 seed=9 screen=1280x720 lang=en world=2 level=4\n", 0),
              0u);
    // World, level, seed, length and autoplay are left out on purpose of this command line: the
    // recording has to supply them for the reports to match.
    ProgramRun played = Brickfire("--headless --replay " + replay + prefs + " --report " +
                                  (dir / "b.json").string());
    ASSERT_EQ(played.exitCode, 0) << played.out;
    EXPECT_EQ(WithoutWallTime(Read(dir / "a.json")), WithoutWallTime(Read(dir / "b.json")));
}

// A walk through the menus as a keyboard player makes it: OK on the consent screen, then,
// once the main menu is up, `menu` (lines of input), then nothing until frame 1000.
std::string MenuWalk(const std::string& menu) {
    // An input line starts with its frame number, and a line with - lets the button go, here one
    // frame after the press. The header names no world or level, so the run begins at the consent
    // screen. The lines in menu belong between frames 21 and 1000; the callers start at 300, when
    // the main menu is up.
    return "brickfire-replay 2 seed=5 screen=1280x720 lang=en\n"
           "10 0 0 Down\n11 0 0 -\n20 0 0 Enter\n21 0 0 -\n" +
           menu + "end 1000\n";
}

bool Has(const std::string& json, const std::string& part) {
    return json.find(part) != std::string::npos;
}

TEST(Runner, WithoutALevelTheGameStartsAtTheConsentScreen) {
    testing_support::TempDir dir;
    // A report path of - sends the report to the program's output, so it is searched for in r.out.
    ProgramRun r = Brickfire("--headless --frames 30 --report -");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "\"world\": 0, \"level\": 0")) << r.out;
    // The closing brace is part of the match, so Accepted must be the only preference at this
    // point.
    EXPECT_TRUE(Has(r.out, "\"scene\": 0, \"prefs\": {\"Accepted\": 0}")) << r.out;
}

TEST(Runner, ARecordedWalkThroughTheMenusReplaysToTheSameReport) {
    testing_support::TempDir dir;
    std::ofstream(dir / "walk.replay") << MenuWalk("300 0 0 Enter\n301 0 0 -\n");
    std::string rerecorded = (dir / "again.replay").string();
    // Replaying and recording at once turns the hand-written walk into a file the program wrote
    // itself. The second run replays that file, which checks that menu input is recorded
    // completely.
    ProgramRun walked =
        Brickfire("--headless --replay " + (dir / "walk.replay").string() + " --record " +
                  rerecorded + " --report " + (dir / "a.json").string());
    ASSERT_EQ(walked.exitCode, 0) << walked.out;
    std::string report = Read(dir / "a.json");
    EXPECT_TRUE(Has(report, "\"scene\": 2")) << "the first world's level chooser: " << report;
    for (const char* stored :
         {"\"Accepted\": 1", "\"GameLaunch\": 1", "\"Sound\": \"01\"", "\"Vibro\": \"01\""})
        EXPECT_TRUE(Has(report, stored)) << stored << " in " << report;
    ProgramRun replayed =
        Brickfire("--headless --replay " + rerecorded + " --report " + (dir / "b.json").string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
    EXPECT_EQ(WithoutWallTime(report), WithoutWallTime(Read(dir / "b.json")));
}

TEST(Runner, QuittingFromTheMainMenuEndsTheProgramWithCodeZero) {
    testing_support::TempDir dir;
    // The back key opens the exit question, left reaches its Yes, Enter presses it.
    std::ofstream(dir / "quit.replay")
        << MenuWalk("300 0 0 Back\n301 0 0 -\n310 0 0 Left\n311 0 0 -\n320 0 0 Enter\n321 0 0 -\n");
    ProgramRun r =
        Brickfire("--headless --replay " + (dir / "quit.replay").string() + " --report -");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // Enter goes down on frame 320 and the run stops there, before the release on 321 and the
    // walk's end at 1000. The comma keeps a longer number such as 3200 from matching.
    EXPECT_TRUE(Has(r.out, "\"frames\": 320,")) << r.out;
    EXPECT_TRUE(Has(r.out, "leaving the game")) << r.out;
}

TEST(Runner, AFocusLostWhileRecordingPausesTheReplayedLevelThere) {
    testing_support::TempDir dir;
    // The f0 on frame 300 carries the lost focus. 300 frames at 60 a second make 5.000 s of game
    // time, and the 300 frames left until the end must add nothing.
    std::ofstream(dir / "focus.replay")
        << "brickfire-replay 2 seed=2 screen=1280x720 lang=en world=1 level=1\n"
           "300 0 0 - f0\nend 600\n";
    ProgramRun r =
        Brickfire("--headless --replay " + (dir / "focus.replay").string() + " --report -");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "\"game_seconds\": 5.000,"))
        << "game time stood still from frame 300: " << r.out;
}

TEST(Runner, SigtermEndsTheGameCleanlyWithEveryPreferenceStored) {
    testing_support::TempDir dir;
    std::string prefs = (dir / "prefs").string(), report = (dir / "report.json").string();
    // The test starts the program itself because it needs the process id during the run, while
    // Brickfire returns only a finished run's result. No length is given, so the signal has to end
    // the game.
    std::vector<std::string> args = {BRICKFIRE_BINARY, "--assets", BRICKFIRE_ASSET_DIR,
                                     "--headless",     "--prefs",  prefs,
                                     "--report",       report};
    // These pointers lead into the strings of args, so args must not change before the spawn.
    // posix_spawn finds the end of the list by the null pointer added last.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    // The consent screen stores its first value at once; the game then waits for the player.
    for (int i = 0; i < 400 && !std::filesystem::exists(prefs); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // The loop waits at most 400 x 25 ms = 10 s for the file to appear. The extra 200 ms lets the
    // game settle before the signal comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A process that dies of the signal's default action has no exit code, so this tells a handled
    // SIGTERM from a plain death, and WEXITSTATUS has a meaning only after it.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(Has(Read(prefs), "i Accepted 0"));
    EXPECT_TRUE(Has(Read(report), "\"scene\": 0")) << Read(report);
}

TEST(Runner, AMalformedReplayStopsWithItsLineNumber) {
    testing_support::TempDir dir;
    std::ofstream(dir / "bad.replay") << "brickfire-replay 1 world=1 level=1 seed=1\n4 0 0 Jump\n";
    ProgramRun r = Brickfire("--headless --replay " + (dir / "bad.replay").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("bad.replay:2: unknown button \"Jump\""), std::string::npos) << r.out;
}

// Pausing stops game time; --seconds bounds the run all the same, and the report tells
// the game time that passed.
TEST(Runner, APausedGameStillEndsAfterTheSecondsAsked) {
    testing_support::TempDir dir;
    // 150 frames make the 2.5 s of game time expected below, while --seconds 10 allows 600 frames
    // in all. The replay never resumes the game and has no end line, so the frame limit stops the
    // run.
    std::ofstream(dir / "paused.replay") << "brickfire-replay 1 world=1 level=1 seed=1\n"
                                         << "150 0 0 Pause\n151 0 0 -\n";
    ProgramRun r = Brickfire("--headless --replay " + (dir / "paused.replay").string() +
                             " --seconds 10 --report " + (dir / "report.json").string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string json = Read(dir / "report.json");
    EXPECT_NE(json.find("\"outcome\": \"running\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"frames\": 600,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"game_seconds\": 2.5"), std::string::npos) << json;
}

// Whatever stands where the preferences file goes, the game plays on.
TEST(Runner, APreferencesPathThatIsNoFileStillRuns) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    // Opening a FIFO for reading normally blocks until something opens it for writing, which
    // nothing does here, so a plain open of this path would hang the run.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (std::string prefs :
         {(dir / "folder").string(), (dir / "fifo").string(), std::string("/proc/self/mem")}) {
        ProgramRun r = Brickfire("--headless --world 1 --level 1 --frames 30 --prefs " + prefs);
        EXPECT_EQ(r.exitCode, 0) << prefs << "\n" << r.out;
        EXPECT_NE(r.out.find("left as it is"), std::string::npos) << r.out;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

TEST(Runner, AMissingContentFolderIsOneLineNamingIt) {
    testing_support::TempDir dir;
    // The first folder does not exist, the second exists but is empty; both must give the same
    // single line.
    for (const std::string& folder : {(dir / "nowhere").string(), dir.path().string()}) {
        ProgramRun r = Brickfire("--headless --world 1 --level 1 --frames 5 --assets " + folder);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        EXPECT_NE(r.out.find("no game content in \"" + folder + "\""), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("--assets DIR"), std::string::npos) << r.out;
    }
}

// The seed matters below: with seed 6 the bot clears level 1 of world 1 and loses level 2.
TEST(Runner, PlayOnGoesFromLevelToLevelToTheMainMenuAndKeepsProgress) {
    testing_support::TempDir dir;
    std::string args = "--headless --world 1 --level 1 --autoplay --seed 6 --play-on --prefs " +
                       (dir / "prefs").string() + " --report ";
    // Kept across both runs because they share one preferences file: the program's count of passed
    // levels carries over and must match the levels cleared in either run. A set holds level 1
    // once even when both runs clear it.
    std::set<int> cleared;
    for (const char* report : {"first.json", "second.json"}) {
        SCOPED_TRACE(report);
        ProgramRun r = Brickfire(args + (dir / report).string());
        ASSERT_EQ(r.exitCode, 0) << r.out;
        std::string json = Read(dir / report);
        std::vector<PlayedLevel> levels = LevelsIn(json);
        ASSERT_GE(levels.size(), 2u) << "the bot clears level 1 with this seed\n" << json;
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].world, 1);
            EXPECT_EQ(levels[i].level, static_cast<int>(i) + 1) << "one level after the other";
            bool last = i + 1 == levels.size();
            // Play moves on only after a cleared level, so each entry before the last must be
            // cleared. The last is either a lost level or level 35, where the run ends although
            // the level was won.
            if (!last || levels[i].level == 35) {
                EXPECT_EQ(levels[i].outcome, "cleared");
            }
            if (levels[i].outcome == "cleared") cleared.insert(levels[i].level);
        }
        if (levels.back().level != 35) {
            EXPECT_EQ(levels.back().outcome, "lost");
        }
        EXPECT_EQ(IntField(json, "scene"), 1) << "the run ends at the main menu";
        EXPECT_EQ(IntField(json, "level"), levels.back().level) << "the last level played";
        EXPECT_EQ(IntField(json, "passedLevels"), static_cast<int>(cleared.size()))
            << "a level cleared again counts once";
    }
}

TEST(Runner, LeavingDuringTheTallyKeepsTheLevelCleared) {
    testing_support::TempDir dir;
    std::string prefs = (dir / "prefs").string();
    // Level 1 hands over at 222.2 s; the run ends during the tally's count.
    ProgramRun r = Brickfire(
        "--headless --world 1 --level 1 --autoplay --seed 6 --play-on "
        "--seconds 224 --prefs " +
        prefs + " --report " + (dir / "r.json").string());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::string json = Read(dir / "r.json");
    ASSERT_EQ(LevelsIn(json).size(), 1u) << json;
    EXPECT_EQ(LevelsIn(json)[0].outcome, "cleared");
    // Reading the file after the program has ended shows that the progress reached it, although
    // the tally had run for only 224 - 222.2 = 1.8 s.
    engine::Preferences stored(prefs);
    EXPECT_EQ(stored.getInt("11"), 1);
    EXPECT_EQ(stored.getInt("PassedLevelsInt"), 1);
}

TEST(Runner, AGameWithARecordScoreEndsOnTheRecordAndReplaysTheSame) {
    testing_support::TempDir dir;
    std::string replay = (dir / "record.replay").string();
    ProgramRun recorded = Brickfire(
        "--headless --world 1 --level 1 --autoplay --seed 1 --play-on --score 20500 --prefs " +
        (dir / "a.prefs").string() + " --record " + replay + " --report " +
        (dir / "a.json").string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    std::string json = Read(dir / "a.json");
    int finalScore = IntField(json, "score");
    EXPECT_GT(finalScore, 20500);
    EXPECT_EQ(IntField(json, "hiScore"), finalScore);
    EXPECT_EQ(IntField(json, "scene"), 1);
    // The replay gets a preferences file of its own, since a.prefs already holds the new record
    // and would give it a different start. Start score, seed and play-on must come from the
    // recording.
    ProgramRun played =
        Brickfire("--headless --replay " + replay + " --prefs " + (dir / "b.prefs").string() +
                  " --report " + (dir / "b.json").string());
    ASSERT_EQ(played.exitCode, 0) << played.out;
    EXPECT_EQ(WithoutWallTime(json), WithoutWallTime(Read(dir / "b.json")));
}

TEST(Runner, OnlyAHeadlessRunEndsByItself) {
    app::Options headless, playOn, window;
    headless.headless = playOn.headless = true;
    headless.world = playOn.world = window.world = 1;
    playOn.playOn = true;
    struct Case {
        const char* what;
        const app::Options& options;
        bool replayToItsEnd, handedOver, atMainMenu, over;
    };
    // A hand-over ends a headless run unless it plays on or follows a replay to its end. Playing
    // on moves the end to the main menu, and a window run is ended by neither.
    for (const Case& c : {Case{"a level's hand-over", headless, false, true, false, true},
                          Case{"a level in play", headless, false, false, false, false},
                          Case{"a replay before its end", headless, true, true, false, false},
                          Case{"on through the tally", playOn, false, true, false, false},
                          Case{"on to the main menu", playOn, false, true, true, true},
                          Case{"the window at a hand-over", window, false, true, false, false},
                          Case{"the window at the menu", window, false, true, true, false}})
        EXPECT_EQ(app::RunIsOver(c.options, c.replayToItsEnd, c.handedOver, c.atMainMenu), c.over)
            << c.what;
}

}  // namespace
