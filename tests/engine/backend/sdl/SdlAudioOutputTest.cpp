#include "engine/backend/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "SoftwareTarget.h"
#include "engine/storage/Resources.h"

namespace {

using engine::SdlAudioOutput;

// A mono 16-bit WAV file of `seconds` of a quiet square wave.
void writeWav(const std::string& path, double seconds) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate),
                   bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>((i / 50) % 2 ? 2000 : -2000));
}

// The mixer on SDL's dummy audio driver: it plays (silently) in real time.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(folder.path() + "/Sounds");
        writeWav(folder.path() + "/Sounds/Long.wav", 5.0);
        writeWav(folder.path() + "/Sounds/Short.wav", 0.05);
        std::ofstream(folder.path() + "/Sounds/Broken.wav") << "not a sound";
        audio = std::make_unique<SdlAudioOutput>();
        ASSERT_TRUE(audio->available());
        audio->setResources(&resources);
    }
    void TearDown() override {
        audio.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    enginetest::TempFolder folder;
    engine::Resources resources{folder.path()};
    std::unique_ptr<SdlAudioOutput> audio;
};

TEST_F(SdlAudioOutputTest, AnEndedVoiceNeverReachesTheNextSoundOnItsChannel) {
    int first = audio->play("Long", false, 1.f);
    ASSERT_GE(first, 0);
    int channel = audio->channelOf(first);
    audio->stop(first);
    EXPECT_EQ(Mix_Playing(channel), 0);
    int second = audio->play("Long", true, 1.f);
    ASSERT_EQ(audio->channelOf(second), channel);  // the freed channel is taken again
    EXPECT_NE(second, first);
    EXPECT_EQ(audio->channelOf(first), -1);
    audio->stop(first);
    audio->setVoicePaused(first, true);
    audio->setVoiceVolume(first, 0.f);
    EXPECT_EQ(Mix_Playing(channel), 1);
    EXPECT_EQ(Mix_Paused(channel), 0);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioOutputTest, PausesAndSetsTheVolumeOfItsOwnVoice) {
    int voice = audio->play("Long", true, 0.5f);
    int channel = audio->channelOf(voice);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    audio->setVoicePaused(voice, true);
    EXPECT_EQ(Mix_Paused(channel), 1);
    audio->setVoicePaused(voice, false);
    EXPECT_EQ(Mix_Paused(channel), 0);
    audio->setVoiceVolume(voice, 0.25f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
}

TEST_F(SdlAudioOutputTest, ManyVoicesAtOnceGetChannelsOfTheirOwn) {
    std::set<int> channels;
    for (int i = 0; i < SdlAudioOutput::kFirstChannels + 8; ++i)
        channels.insert(audio->channelOf(audio->play("Long", false, 1.f)));
    EXPECT_EQ(channels.size(), static_cast<size_t>(SdlAudioOutput::kFirstChannels + 8));
    EXPECT_FALSE(channels.contains(-1));
}

TEST_F(SdlAudioOutputTest, AMissingOrBrokenClipPlaysNothingAndIsLoggedOnce) {
    enginetest::LogCapture log;
    EXPECT_EQ(audio->play("Nowhere", false, 1.f), -1);
    EXPECT_EQ(audio->play("Nowhere", false, 1.f), -1);
    EXPECT_EQ(audio->play("Broken", false, 1.f), -1);
    EXPECT_EQ(log.count("Nowhere"), 1u);
    EXPECT_EQ(log.count("Broken"), 1u);
    EXPECT_GE(audio->play("Short", false, 1.f), 0);
}

TEST(SdlAudioOutputWithoutDevice, RunsSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    enginetest::LogCapture log;
    {
        SdlAudioOutput audio;
        EXPECT_FALSE(audio.available());
        EXPECT_EQ(audio.play("Long", false, 1.f), -1);
        audio.stop(5);
        audio.setVoicePaused(5, true);
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.count("silent"), 1u);
}

}  // namespace
