#include "engine/backend/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "SoftwareTarget.h"
#include "engine/storage/Resources.h"

namespace {

using engine::SdlAudioOutput;

// A mono 16-bit WAV file of `seconds` of a square wave, quiet unless told otherwise.
void writeWav(const std::string& path, double seconds, int16_t loudness = 2000) {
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
    // The sign changes every 50 samples, so one wave is 100 samples, about 220 Hz at this rate.
    // The cast keeps the bits of a negative sample as they are.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>((i / 50) % 2 ? loudness : -loudness));
}

// The mixer on SDL's dummy audio driver: it plays (silently) in real time.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the output is made below, since SDL picks its driver when audio is
        // opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(folder.path() + "/Sounds");
        writeWav(folder.path() + "/Sounds/Long.wav", 5.0);
        writeWav(folder.path() + "/Sounds/Short.wav", 0.05);
        // The file exists but has no WAV header, so finding it succeeds and loading it must fail.
        std::ofstream(folder.path() + "/Sounds/Broken.wav") << "not a sound";
        audio = std::make_unique<SdlAudioOutput>();
        ASSERT_TRUE(audio->available());
        audio->setResources(&resources);
    }
    void TearDown() override {
        // Closes the mixer while the resources and the folder are still there.
        audio.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    enginetest::TempFolder folder;
    // Built from folder's path, so it has to be declared after folder.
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
    // The rest of the test means something only if both sounds used the same channel.
    ASSERT_EQ(audio->channelOf(second), channel);  // the freed channel is taken again
    EXPECT_NE(second, first);
    EXPECT_EQ(audio->channelOf(first), -1);
    // All three calls use the ended voice. If any of them went by channel, the second sound would
    // stop, pause or fall silent, which the checks below would catch.
    audio->stop(first);
    audio->setVoicePaused(first, true);
    audio->setVoiceVolume(first, 0.f);
    EXPECT_EQ(Mix_Playing(channel), 1);
    EXPECT_EQ(Mix_Paused(channel), 0);
    // A volume of -1 asks SDL_mixer for the current volume without changing it.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioOutputTest, PausesAndSetsTheVolumeOfItsOwnVoice) {
    int voice = audio->play("Long", true, 0.5f);
    int channel = audio->channelOf(voice);
    // SDL_mixer's full volume is 128, so 0.5 becomes 64.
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
    // Eight more than the channels set up at first, so the output has to add some. The clip lasts
    // 5 s, so no channel comes free during the loop, and the set would shrink if two voices shared
    // one.
    for (int i = 0; i < SdlAudioOutput::kFirstChannels + 8; ++i)
        channels.insert(audio->channelOf(audio->play("Long", false, 1.f)));
    EXPECT_EQ(channels.size(), static_cast<size_t>(SdlAudioOutput::kFirstChannels + 8));
    EXPECT_FALSE(channels.contains(-1));
}

TEST_F(SdlAudioOutputTest, AMissingOrBrokenClipPlaysNothingAndIsLoggedOnce) {
    enginetest::LogCapture log;
    EXPECT_EQ(audio->play("Nowhere", false, 1.f), -1);
    // Asked for twice on purpose: both calls fail, but the log below may name the clip only once.
    EXPECT_EQ(audio->play("Nowhere", false, 1.f), -1);
    EXPECT_EQ(audio->play("Broken", false, 1.f), -1);
    EXPECT_EQ(log.count("Nowhere"), 1u);
    EXPECT_EQ(log.count("Broken"), 1u);
    // A failed clip must not keep later ones from playing.
    EXPECT_GE(audio->play("Short", false, 1.f), 0);
}

// The mix as it reaches the device, recorded by SDL's disk driver: full scale is 1.
std::vector<float> recordedMix(const std::string& file, Uint16 format) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<float> samples;
    // Samples come in the device's own format. Only these two are decoded; another one gives an
    // empty result, which the caller reports along with the format number.
    if (format == AUDIO_F32SYS) {
        samples.resize(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    } else if (format == AUDIO_S16SYS) {
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            int16_t v;
            // Copied because a char buffer need not be aligned for int16_t.
            std::memcpy(&v, bytes.data() + i, 2);
            samples.push_back(static_cast<float>(v) / 32768.f);
        }
    }
    return samples;
}

TEST(SdlAudioOutputMix, FourLoudSoundsAtOnceStayBelowFullScale) {
    enginetest::TempFolder folder;
    std::filesystem::create_directories(folder.path() + "/Sounds");
    writeWav(folder.path() + "/Sounds/Loud.wav", 0.25, 30000);
    engine::Resources resources{folder.path()};
    std::string file = folder.path() + "/mix.raw";
    // Both variables have to be in place before the output opens its device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    Uint16 format = 0;
    {
        // The inner scope closes the device before the recording is read, so that the file is
        // complete.
        SdlAudioOutput audio;
        ASSERT_TRUE(audio.available());
        int rate = 0, channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        audio.setResources(&resources);
        // Each sound peaks at 30000 / 32768, about 0.92, so four together could reach almost 3.7
        // without limiting.
        for (int i = 0; i < 4; ++i)
            ASSERT_GE(audio.play("Loud", false, 1.f), 0);
        // Longer than the 0.25 s clip, so the whole of it gets recorded.
        SDL_Delay(400);  // the disk driver records in real time
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::vector<float> mix = recordedMix(file, format);
    ASSERT_FALSE(mix.empty()) << "format " << format;
    float peak = 0;
    for (float s : mix)
        peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 0.95f) << "the sum of four sounds of 0.92 must not clip";
    // Guards against passing the check above by recording silence or turning everything far down.
    EXPECT_GT(peak, 0.5f) << "and stays loud";
}

TEST(SdlAudioOutputWithoutDevice, RunsSilentAndSaysSoOnce) {
    // SDL knows no driver of this name, so opening audio fails.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    enginetest::LogCapture log;
    {
        SdlAudioOutput audio;
        EXPECT_FALSE(audio.available());
        EXPECT_EQ(audio.play("Long", false, 1.f), -1);
        // Voice 5 was never handed out; these calls have to be harmless without a mixer too.
        audio.stop(5);
        audio.setVoicePaused(5, true);
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.count("silent"), 1u);
}

}  // namespace
