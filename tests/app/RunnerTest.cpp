// The brickfire program as a player or a script runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Brickfire;
using testing_support::ProgramRun;
using testing_support::Read;
using testing_support::WithoutWallTime;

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

}  // namespace
