/*
 * Checks the attribution report, a file that gains one JSON line for the app's start and one for
 * each return to it. Start writes a settings file and adds the component with its own consent,
 * clock and journal; Written reads the lines back. Nothing is written until consent is given. Each
 * line carries a sequence number and ends in a signature over the text before it, and the key may
 * appear only as a fingerprint.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/ads/Attribution.h"
#include "tests/support/GameWorld.h"

namespace {

using game::Attribution;

constexpr const char* kKey = "Hb7Qx2LmV9tRk4Wz8NcP3sYd";

class AttributionTest : public testing_support::GameWorld {
protected:
    Attribution& Start(
        const char* settings = "advertiser 7283019465\nkey Hb7Qx2LmV9tRk4Wz8NcP3sYd\n") {
        std::filesystem::create_directories(dir / "Data");
        std::ofstream(dir / "Data/attribution.txt") << settings;
        engine::Object& o = world.create("Attribution");
        // Inactive during the setup, so that consent, clock and journal are in place before the
        // component is first enabled.
        o.setActive(false);
        Attribution& a = o.add<Attribution>();
        // Reads the fixture's flag at each call, so a test can accept the notice after Start.
        a.consented = [this] { return accepted; };
        a.clock = [] { return std::string("2024-01-02T03:04:05Z"); };
        a.journal = engine::Journal((dir / "report.jsonl").string());
        o.setActive(true);
        return a;
    }
    // A file that does not exist yet reads as no lines, so this can be called before anything is
    // reported.
    std::vector<std::string> Written() {
        std::ifstream in(dir / "report.jsonl");
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
    bool accepted = false;
};

TEST_F(AttributionTest, StartsAndReturnsAreReportedOnlyOnceTheNoticeIsAccepted) {
    Start();
    world.notifyAppPause(true);
    world.notifyAppPause(false);
    testing_support::runFrames(world, 3);
    EXPECT_TRUE(Written().empty()) << "nothing before the privacy notice is accepted";
    // Accepting releases the launch but not the leave and return that came before it. With the
    // pair that follows, the file holds two lines.
    accepted = true;
    world.runFrame(0.02);
    world.notifyAppPause(true);
    world.notifyAppPause(false);
    world.notifyAppPause(false);  // no second return without a second leave
    testing_support::runFrames(world, 3);
    std::vector<std::string> lines = Written();
    ASSERT_EQ(lines.size(), 2u);
    // The signed text runs from the opening brace to the sequence number, without the closing
    // brace; the signature is then appended as the last field.
    std::string unsigned_ =
        "{\"event\": \"launch\", \"time\": \"2024-01-02T03:04:05Z\", "
        "\"advertiser\": \"7283019465\", \"key\": \"" +
        Attribution::Fingerprint(kKey) + "\", \"seq\": 1";
    EXPECT_EQ(lines[0],
              unsigned_ + ", \"signature\": \"" + Attribution::Signature(kKey, unsigned_) + "\"}");
    EXPECT_NE(lines[1].find("\"event\": \"resume\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"seq\": 2"), std::string::npos);
}

TEST_F(AttributionTest, TheKeyIsNeverWrittenNorLogged) {
    testing_support::LogCapture log;
    accepted = true;
    Start();
    testing_support::runFrames(world, 2);
    ASSERT_EQ(Written().size(), 1u);
    EXPECT_EQ(Written()[0].find(kKey), std::string::npos);
    for (const std::string& line : log.lines)
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    // The standard vectors of both: SHA-256 of "abc", HMAC-SHA256 of RFC 4231's second case.
    EXPECT_EQ(Attribution::Fingerprint("abc"), "ba7816bf8f01cfea");
    EXPECT_EQ(Attribution::Signature("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST_F(AttributionTest, BrokenSettingsReportNothingAndSaySo) {
    // An advertiser that is not a number, a missing key, an unknown word and an empty file.
    for (const char* bad : {"advertiser 12ab\nkey k\n", "advertiser 1\n", "colour red\n", ""}) {
        SCOPED_TRACE(bad);
        // A fresh capture for each case, so that a line logged by one cannot satisfy the next.
        testing_support::LogCapture log;
        accepted = true;
        Start(bad);
        testing_support::runFrames(world, 2);
        EXPECT_TRUE(Written().empty());
        EXPECT_TRUE(log.contains("nothing is reported"));
    }
}

}  // namespace
