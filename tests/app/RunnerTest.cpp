// The brickfire program as a player or a script runs it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/TempDir.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

ProgramRun Brickfire(const std::string& args) {
    // A run that hangs fails the test instead of holding it up for ever.
    std::string command = "timeout 300 " + std::string(BRICKFIRE_BINARY) + " --assets " +
                          BRICKFIRE_ASSET_DIR + " " + args + " 2>&1";
    ProgramRun r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        r.out.append(buf, n);
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The report without the one field that differs between equal runs.
std::string WithoutWallTime(std::string json) {
    auto at = json.find("\"wall_seconds\"");
    if (at != std::string::npos) json.erase(at, json.find(',', at) - at);
    return json;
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
    EXPECT_EQ(std::count(json.begin(), json.end(), '['), 1 + 1 + 26 + 1)
        << "kills, 26 rows of the map and the bonuses picked";
}

TEST(Runner, ARecordedGameReplaysToTheSameReport) {
    testing_support::TempDir dir;
    std::string prefs = " --prefs " + (dir / "prefs").string();
    std::string replay = (dir / "game.replay").string();
    ProgramRun recorded =
        Brickfire("--headless --world 2 --level 4 --seed 9 --seconds 3 --autoplay --record " +
                  replay + prefs + " --report " + (dir / "a.json").string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    EXPECT_EQ(Read(replay).rfind("brickfire-replay 1 world=2 level=4 seed=9\n", 0), 0u);
    ProgramRun played = Brickfire("--headless --replay " + replay + prefs + " --report " +
                                  (dir / "b.json").string());
    ASSERT_EQ(played.exitCode, 0) << played.out;
    EXPECT_EQ(WithoutWallTime(Read(dir / "a.json")), WithoutWallTime(Read(dir / "b.json")));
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
    for (const std::string& folder : {(dir / "nowhere").string(), dir.path().string()}) {
        ProgramRun r = Brickfire("--headless --world 1 --level 1 --frames 5 --assets " + folder);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        EXPECT_NE(r.out.find("no game content in \"" + folder + "\""), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("--assets DIR"), std::string::npos) << r.out;
    }
}

}  // namespace
