/*
 * Follows the ad settings along their path: ParseAdSettings turns the authoring text into a
 * UlvexData, Serializer packs that record into bytes and unpacks it again, and UlvexWrapper loads
 * the bytes from the game's resources into a static record. Bad text and bad bytes are refused
 * with a message naming the fault. The last test joins both ends by comparing the built resource
 * with the text in the source folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/ads/Serializer.h"
#include "game/ads/UlvexWrapper.h"
#include "tests/support/AdsWorld.h"
#include "tests/support/GameWorld.h"
#include "tools/content/AdSettingsSource.h"

namespace {

using game::Serializer;
using game::UlvexData;
using game::UlvexWrapper;

// appId is the last field of the packed record, which makes it the one that is hit when bytes are
// cut off the end.
UlvexData Sample() {
    UlvexData r;
    r.TestMode = true;
    r.childContent = true;
    r.rating = "PG";
    r.AndroidInterstitialId = {"bhn-app-pub-1/1", "bhn-app-pub-1/2"};
    r.appId = {"first", "bhn-app-pub-0000000000000000~0000000001"};
    return r;
}

TEST(SettingsRecord, ARecordReadsBackAsItWasWritten) {
    for (const UlvexData& record : {UlvexData{}, Sample()}) {
        std::string fault;
        std::optional<UlvexData> back =
            Serializer::BytesToSettings(Serializer::SerializeData(record), fault);
        ASSERT_TRUE(back) << fault;
        EXPECT_EQ(*back, record);
    }
}

TEST(SettingsRecord, BadBytesAreRefusedNamingTheFault) {
    const std::vector<uint8_t> good = Serializer::SerializeData(Sample());
    // Each changed case starts from its own copy of the good bytes, so it differs from them only
    // in the change made.
    auto with = [&](auto change) {
        std::vector<uint8_t> b = good;
        change(b);
        return b;
    };
    // Writes n into bytes 7 to 10, lowest byte first: 300 is 0x012C and goes in as 2C 01 00 00.
    // The length counts what follows the 11 bytes of header, hence the size minus 11 below.
    auto setLength = [](std::vector<uint8_t>& b, uint32_t n) {
        for (int i = 0; i < 4; ++i)
            b[7 + static_cast<size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* fault;
    };
    // The changes rely on the layout: the ULVX mark starts at 0, the version is at 4, the flags at
    // 6, the length at 7 and the contents at 11. Flag 0x20 is 32 in decimal, as the message prints
    // it. The 2 + 2 in the last case steps over the rating, a two-byte prefix and the two letters
    // of PG, to reach a list's entry count.
    for (const Case& c : std::vector<Case>{
             {"empty", {}, "truncated"},
             {"another kind of file", with([](auto& b) { b[0] = 'P'; }), "ULVX"},
             {"another version", with([](auto& b) { b[4] = 2; }), "version 2"},
             {"a flag this game does not know", with([](auto& b) { b[6] |= 0x20; }),
              "unknown flags 32"},
             {"cut short", with([](auto& b) { b.resize(b.size() - 3); }), "the length says"},
             {"cut short, length matching", with([&](auto& b) {
                  // Correcting the length after the cut gets past the length check, so the fault
                  // shows only while the last list is read.
                  b.resize(b.size() - 3);
                  setLength(b, static_cast<uint32_t>(b.size() - 11));
              }),
              "truncated in appId"},
             {"bytes left over", with([&](auto& b) {
                  // The extra byte is counted in the length, so the fields read well and one byte
                  // remains.
                  b.push_back(0);
                  setLength(b, static_cast<uint32_t>(b.size() - 11));
              }),
              "left over"},
             {"a list of no entries", with([](auto& b) { b[11 + 2 + 2] = 0; }), "entries"},
         }) {
        SCOPED_TRACE(c.what);
        std::string fault;
        EXPECT_FALSE(Serializer::BytesToSettings(c.bytes, fault));
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

class SettingsResource : public testing_support::GameWorld {};

TEST_F(SettingsResource, AMissingOrBrokenResourceLeavesTheDefaultRecordAndIsReadAgainLater) {
    testing_support::LogCapture log;
    UlvexWrapper::LoadDataFromFile(world);
    EXPECT_FALSE(UlvexWrapper::DataLoaded);
    EXPECT_EQ(UlvexWrapper::ulvexData, UlvexData{});
    EXPECT_TRUE(log.contains("\"ulvexSerializedData\": missing"));

    std::vector<uint8_t> truncated = Serializer::SerializeData(Sample());
    // Nine bytes end inside the length field at 7 to 10, before any contents.
    truncated.resize(9);
    std::ofstream(dir / "ulvexSerializedData.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(truncated.data()), 9);
    UlvexWrapper::LoadDataFromFile(world);
    EXPECT_FALSE(UlvexWrapper::DataLoaded);
    EXPECT_TRUE(log.contains("\"ulvexSerializedData\": truncated"));

    std::string error;
    ASSERT_TRUE(UlvexWrapper::SaveDataToFile(Sample(), (dir / "ulvexSerializedData.bytes").string(),
                                             error));
    // DataLoaded stayed false through both failures, so this call reads the file afresh.
    UlvexWrapper::LoadDataFromFile(world);
    EXPECT_TRUE(UlvexWrapper::DataLoaded) << "the next component tries again";
    EXPECT_EQ(UlvexWrapper::ulvexData, Sample());
}

TEST(SettingsSource, TheAuthoringTextBecomesTheRecord) {
    engine::SourceError error;
    auto record = tools::ParseAdSettings(
        "# a comment\nenabled no\ntest-mode yes\nrating none\nchild-directed yes\n"
        "interstitial android A\ninterstitial android B\nbanner ios C\napp X\napp Y\n",
        "s.txt", error);
    ASSERT_TRUE(record) << error.text();
    EXPECT_FALSE(record->Enabled);
    EXPECT_TRUE(record->TestMode && record->childContent);
    // The word none leaves the optional rating empty; it is not stored as a text.
    EXPECT_FALSE(record->rating);
    EXPECT_EQ(record->AndroidInterstitialId, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(record->iOSBannersId, std::vector<std::string>{"C"});
    EXPECT_EQ(record->AndroidRewardVideoId, std::vector<std::string>{""})
        << "an empty list holds one empty entry";
    EXPECT_EQ(record->appId, (std::vector<std::string>{"X", "Y"}));
    for (const char* bad : {"enabled maybe\n", "banner windows A\n", "colour red\n", "app\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(tools::ParseAdSettings(bad, "s.txt", error));
        // rfind with position 0 matches only at the very start, so this tests for a prefix.
        EXPECT_EQ(error.text().rfind("s.txt:1", 0), 0u) << error.text();
    }
}

TEST(SettingsSource, TheShippedRecordIsTheShippedText) {
    std::ifstream in(std::string(BRICKFIRE_SOURCE_DIR) + "/assets/ads/settings.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::SourceError error;
    auto record = tools::ParseAdSettings(text, "settings.txt", error);
    ASSERT_TRUE(record) << error.text();
    engine::Resources built(BRICKFIRE_ASSET_DIR);
    auto shipped = Serializer::LoadSettings(built);
    ASSERT_TRUE(shipped);
    // One side comes from the source folder and the other from the built assets, so a text edited
    // without rebuilding the resource fails here.
    EXPECT_EQ(*shipped, *record);
    EXPECT_TRUE(shipped->Enabled);
    EXPECT_FALSE(shipped->TestMode) << "the game ships with its own units";
}

}  // namespace
