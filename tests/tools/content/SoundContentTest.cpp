// The synthesised sounds of this build.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tools/content/WavFile.h"

using namespace tools;

namespace {

const std::string kSounds = std::string(BRICKFIRE_ASSET_DIR) + "/Sounds/";

// File names without the extension; each one becomes a test of its own below.
const char* const kAllSounds[] = {
    "shot",        "hit_brick",   "hit_steel",    "explosion_enemy", "explosion_player",
    "base_fall",   "bonus_spawn", "bonus_pickup", "extra_life",      "level_start",
    "score_tick",  "high_score",  "game_over",    "engine_player",   "engine_enemy",
    "menu_select", "pause"};

// The largest jump between neighbouring samples, or 0 for fewer than two. The subtraction is done
// in int, so even 32767 to -32768 does not overflow.
int largestStep(const std::vector<int16_t>& s) {
    int largest = 0;
    for (size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}

}  // namespace

class SoundContent : public testing::TestWithParam<const char*> {};

TEST_P(SoundContent, IsAnAudible16BitMonoWav) {
    std::string problem;
    auto wav = WavFile::load(kSounds + GetParam() + ".wav", problem);
    ASSERT_TRUE(wav) << GetParam() << ": " << problem;
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_TRUE(wav->sampleRate == 22050 || wav->sampleRate == 44100) << wav->sampleRate;
    ASSERT_GT(wav->samples.size(), 100u);
    auto [low, high] = std::minmax_element(wav->samples.begin(), wav->samples.end());
    // Measured from lowest to highest sample, so a constant offset does not pass for sound.
    EXPECT_GT(*high - *low, 8000) << "nearly silent";
    // Up to seven samples may touch the positive limit; a longer count means flattened peaks.
    EXPECT_LT(std::count(wav->samples.begin(), wav->samples.end(), int16_t{32767}), 8) << "clipped";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundContent, testing::ValuesIn(kAllSounds));

TEST(SoundContent, EngineLoopsJoinWithoutAJump) {
    for (const char* name : {"engine_player", "engine_enemy"}) {
        std::string problem;
        auto wav = WavFile::load(kSounds + name + ".wav", problem);
        ASSERT_TRUE(wav) << problem;
        // In a loop the last sample is followed by the first. That step may be no larger than the
        // largest one inside the sound, or the seam would stand out as a click.
        int wrap = std::abs(wav->samples.front() - wav->samples.back());
        EXPECT_LE(wrap, largestStep(wav->samples)) << name;
    }
}
