// The brickfire program as a player or a script runs it.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/TempDir.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

ProgramRun Brickfire(const std::string& args) {
    std::string command =
        std::string(BRICKFIRE_BINARY) + " --assets " + BRICKFIRE_ASSET_DIR + " " + args + " 2>&1";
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
    EXPECT_EQ(Read(replay).rfind(
                  "brickfire-replay 2 seed=9 screen=1280x720 lang=en world=2 level=4\n", 0),
              0u);
    ProgramRun played = Brickfire("--headless --replay " + replay + prefs + " --report " +
                                  (dir / "b.json").string());
    ASSERT_EQ(played.exitCode, 0) << played.out;
    EXPECT_EQ(WithoutWallTime(Read(dir / "a.json")), WithoutWallTime(Read(dir / "b.json")));
}

// A walk through the menus as a keyboard player makes it: OK on the consent screen, then,
// once the main menu is up, `menu` (lines of input), then nothing until frame 1000.
std::string MenuWalk(const std::string& menu) {
    return "brickfire-replay 2 seed=5 screen=1280x720 lang=en\n"
           "10 0 0 Down\n11 0 0 -\n20 0 0 Enter\n21 0 0 -\n" +
           menu + "end 1000\n";
}

bool Has(const std::string& json, const std::string& part) {
    return json.find(part) != std::string::npos;
}

TEST(Runner, WithoutALevelTheGameStartsAtTheConsentScreen) {
    testing_support::TempDir dir;
    ProgramRun r = Brickfire("--headless --frames 30 --report -");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "\"world\": 0, \"level\": 0")) << r.out;
    EXPECT_TRUE(Has(r.out, "\"scene\": 0, \"prefs\": {\"Accepted\": 0}")) << r.out;
}

TEST(Runner, ARecordedWalkThroughTheMenusReplaysToTheSameReport) {
    testing_support::TempDir dir;
    std::ofstream(dir / "walk.replay") << MenuWalk("300 0 0 Enter\n301 0 0 -\n");
    std::string rerecorded = (dir / "again.replay").string();
    ProgramRun walked =
        Brickfire("--headless --replay " + (dir / "walk.replay").string() + " --record " +
                  rerecorded + " --report " + (dir / "a.json").string());
    ASSERT_EQ(walked.exitCode, 0) << walked.out;
    std::string report = Read(dir / "a.json");
    EXPECT_TRUE(Has(report, "\"scene\": 2")) << "the first world's level chooser: " << report;
    EXPECT_TRUE(Has(report,
                    "\"Accepted\": 1, \"GameLaunch\": 1, \"Sound\": \"01\", "
                    "\"Vibro\": \"01\""))
        << report;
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
    EXPECT_TRUE(Has(r.out, "\"frames\": 320,")) << r.out;
    EXPECT_TRUE(Has(r.out, "leaving the game")) << r.out;
}

TEST(Runner, AFocusLostWhileRecordingPausesTheReplayedLevelThere) {
    testing_support::TempDir dir;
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
    std::vector<std::string> args = {BRICKFIRE_BINARY, "--assets", BRICKFIRE_ASSET_DIR,
                                     "--headless",     "--prefs",  prefs,
                                     "--report",       report};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    // The consent screen stores its first value at once; the game then waits for the player.
    for (int i = 0; i < 400 && !std::filesystem::exists(prefs); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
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

}  // namespace
