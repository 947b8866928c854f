/*
 * Drives AudioSource components inside a World that is given nothing but a Resources store, and
 * checks when isPlaying turns false. The fixture writes one half-second clip, Sounds/shot.wav,
 * into a temporary folder, which each test opens as its resource root. Time passes only through
 * runFor or runFrame, so a sound's end shows up after frames have been run, not by waiting on a
 * clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldHelpers.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Writes a silent 16-bit mono WAV of `seconds` at 1000 Hz.
void writeWav(const fs::path& file, float seconds) {
    // Half a second gives 500 samples and so 1000 bytes.
    uint32_t samples = static_cast<uint32_t>(seconds * 1000), bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // A RIFF size leaves out its own first 8 bytes: 36 of header plus the data.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(1000);
    u32(2000);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    out << std::string(bytes, '\0');
}

class AudioWorld : public ::testing::Test {
protected:
    void SetUp() override {
        root = dir.path();
        fs::create_directories(root / "Sounds");
        writeWav(root / "Sounds" / "shot.wav", 0.5f);
    }
    testing_support::TempDir dir;
    fs::path root;
};
}  // namespace

TEST_F(AudioWorld, AOneShotPlaysForItsLengthInRealTime) {
    Resources res(root.string());
    World world({nullptr, &res, nullptr, nullptr});
    auto& s = world.create("Sound").add<AudioSource>();
    s.clip = "shot";
    s.play();
    EXPECT_TRUE(s.isPlaying());
    world.time().setTimeScale(0);  // sounds go on while the game is paused
    // 0.4 s is short of the 0.5 s clip; the 0.2 s below takes the total to 0.6, past its end.
    testing_support::runFor(world, 0.4);
    EXPECT_TRUE(s.isPlaying());
    testing_support::runFor(world, 0.2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioWorld, PausesHoldTheSoundExceptForExemptSources) {
    Resources res(root.string());
    World world({nullptr, &res, nullptr, nullptr});
    auto& music = world.create("music").add<AudioSource>();
    auto& jingle = world.create("jingle").add<AudioSource>();
    music.clip = jingle.clip = "shot";
    jingle.ignorePause = true;
    music.play();
    jingle.play();
    world.audio().setPaused(true);
    // Twice the clip's length: the exempt jingle runs out, while the held music still counts as
    // playing.
    testing_support::runFor(world, 1.0);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(jingle.isPlaying());
    // Unlike the world's pause, a source's own pause makes isPlaying false. The world stays paused
    // through all these checks.
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    music.unpause();
    EXPECT_TRUE(music.isPlaying());
    music.object().setActive(false);  // an inactive object's sound stops
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioWorld, AMissingClipIsReportedAndDoesNotPlayOn) {
    Resources res(root.string());
    World world({nullptr, &res, nullptr, nullptr});
    testing_support::LogCapture log;
    auto& s = world.create("s").add<AudioSource>();
    s.clip = "nothing";
    s.play();
    world.runFrame(1.0 / 60);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(log.contains("nothing"));
}
