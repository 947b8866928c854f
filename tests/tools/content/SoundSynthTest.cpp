/*
 * Checks the path from a sound recipe's text to samples, and WAV files on disk. Most of the sound
 * tests send text through recipe(), which parses it, then SoundSynth::render(), and measure the
 * samples with period(), so pitch is judged from the wave itself. The expected periods take the
 * default rate to be 22050 samples a second. Refused recipes go straight to SoundRecipe::parse,
 * where the message, line and column are compared.
 */
#include "tools/content/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "tools/content/WavFile.h"

using namespace tools;

namespace {

SoundRecipe recipe(const std::string& text) {
    engine::SourceError error;
    auto r = SoundRecipe::parse(text, "test.txt", error);
    EXPECT_TRUE(r) << error.text();
    // A failed parse is already recorded by the EXPECT, so an empty recipe is returned and the
    // test runs on instead of reading an empty optional.
    return r.value_or(SoundRecipe{});
}

// Samples between rising zero crossings, averaged: the period of a steady tone.
double period(const std::vector<int16_t>& s, size_t from, size_t to) {
    // A rise is a step from below zero to zero or above. Rises at 50, 100 and 150 enclose two
    // periods, so the result is (150 - 50) / 2 = 50.
    std::vector<size_t> rises;
    for (size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) rises.push_back(i);
    // One rise bounds no whole period and would divide by zero below; 0 then fails the caller's
    // comparison.
    if (rises.size() < 2) return 0;
    return static_cast<double>(rises.back() - rises.front()) /
           static_cast<double>(rises.size() - 1);
}

}  // namespace

TEST(SoundSynth, PlaysTheNotesOfATuneAtTheirPitchAndTime) {
    auto r = recipe("tune triangle tempo 120 volume 0.5 notes A4/4 R/4 A5/4\n");
    ASSERT_EQ(r.voices.size(), 2u);  // the rest makes no voice
    EXPECT_DOUBLE_EQ(r.voices[0].pitchFrom, 440.0);
    EXPECT_DOUBLE_EQ(r.voices[1].pitchFrom, 880.0);
    EXPECT_DOUBLE_EQ(r.voices[1].start, 1.0);  // two quarter notes at 120 a minute
    auto samples = SoundSynth::render(r);
    // A quarter note at 120 a minute lasts 0.5 s, or 11025 samples, so this window stays inside
    // the A4. The expected period is about 50.1 samples.
    EXPECT_NEAR(period(samples, 0, 10000), 22050.0 / 440, 0.2);
    EXPECT_NEAR(period(samples, 22050, 32000), 22050.0 / 880, 0.2);
    // The rest covers samples 11025 to 22050. The window keeps clear of both ends, and exact zeros
    // are expected there.
    auto rest = std::minmax_element(samples.begin() + 12000, samples.begin() + 21000);
    EXPECT_EQ(*rest.first, 0);
    EXPECT_EQ(*rest.second, 0);
}

TEST(SoundSynth, SlidesThePitch) {
    // Two octaves in one second: the pitch doubles every half second.
    auto samples = SoundSynth::render(recipe("voice square length 1 pitch 200 800 volume 0.5\n"));
    auto pitchAt = [](double seconds) { return 200 * std::pow(4.0, seconds); };
    // The period is an average over the window, so it is compared with the pitch at the middle of
    // it: sample 1000 here, 11025 (half a second, 400 Hz) next, and 21000 last.
    EXPECT_NEAR(period(samples, 0, 2000), 22050.0 / pitchAt(1000 / 22050.0), 2);
    EXPECT_NEAR(period(samples, 10025, 12025), 22050.0 / 400, 1);
    EXPECT_NEAR(period(samples, 20000, 22000), 22050.0 / pitchAt(21000 / 22050.0), 1);
}

TEST(SoundSynth, ALoopEndsWhereItStartsEvenMidPeriod) {
    // 0.1234 s is not a whole number of periods at 100 Hz: cut as it is, the end would jump.
    auto samples =
        SoundSynth::render(recipe("loop\nlength 0.1234\nvoice triangle length 0.1234 pitch 100 "
                                  "volume 0.8 attack 0 release 0\n"));
    // 0.1234 * 22050 is 2720.97, and the cast drops the fraction: 2720 samples, the loop being
    // neither padded nor trimmed to a whole period.
    ASSERT_EQ(samples.size(), static_cast<size_t>(0.1234 * 22050));
    int largest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    // When the loop repeats, the last sample is followed by the first, so that step may be no
    // larger than the steps inside the sound, with one unit of leeway.
    EXPECT_LE(std::abs(samples.back() - samples.front()), largest + 1);
    // Without this limit a jump inside the loop would raise largest and let the check above pass.
    EXPECT_LT(largest, 1000);  // a triangle at 100 Hz moves in small steps
}

TEST(SoundRecipe, RefusesBadLinesNamingTheLineAndColumn) {
    // Lines and columns count from 1 and the column points at the faulty word: in "voice sine" the
    // wave starts at 7. Where the words only fail together, as start 50 with length 20 making 70
    // seconds, the column is that of the line's first word. The expected text is a fragment of the
    // message.
    struct Case {
        std::string text, expected;
        int line, column;
    };
    for (const Case& c : {
             Case{"voice sine length 1\n", "unknown wave", 1, 7},
             Case{"rate 22050\nvoice square colour 3\n", "unknown setting \"colour\"", 2, 14},
             Case{"voice square length x\n", "\"x\" is not a number", 1, 21},
             Case{"rate 8000\n", "22050 or 44100", 1, 6},
             Case{"rate 22050x\n", "not a number", 1, 6},
             Case{"tune square notes H4/4\n", "unknown note", 1, 19},
             Case{"tune square notes C4\n", "no /length", 1, 19},
             Case{"drum 1\n", "expected rate", 1, 1},
             // Each of these once reached the synthesiser: an abort, or a conversion
             // of a number that fits no sample count.
             Case{"voice square length inf\n", "\"inf\" is not a number", 1, 21},
             Case{"voice square length 1e999\n", "not a number", 1, 21},
             Case{"voice square pitch nan\n", "not a number", 1, 20},
             Case{"voice square start -1\n", "from 0 to 60", 1, 20},
             Case{"voice square length 0\n", "above 0", 1, 21},
             Case{"voice square pitch 0\n", "above 0", 1, 20},
             Case{"voice square start 50 length 20\n", "past 60 seconds", 1, 1},
             Case{"tune square notes C4/1e-300\n", "past 60 seconds", 1, 19},
             Case{"tune square notes C4/0\n", "above 0", 1, 22},
             Case{"tune square tempo 0 notes C4/4\n", "above 0", 1, 19},
             Case{"length 1e300\n", "at most 60", 1, 8},
         }) {
        engine::SourceError error;
        EXPECT_FALSE(SoundRecipe::parse(c.text, "s.txt", error)) << c.text;
        EXPECT_NE(error.message.find(c.expected), std::string::npos) << c.text << error.message;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
    }
    engine::SourceError error;
    // No line is at fault when a recipe holds nothing but comments, so the message is compared
    // alone.
    EXPECT_FALSE(SoundRecipe::parse("# only a comment\n", "s.txt", error));
    EXPECT_EQ(error.message, "no voices");
}

TEST(WavFile, RoundTripsAndRefusesOtherFiles) {
    const std::string path = testing::TempDir() + "/brickfire_roundtrip.wav";
    WavFile wav;
    wav.sampleRate = 44100;
    // Both ends of the 16-bit range and both signs, so a lost sign, a clipped value or swapped
    // bytes would show.
    wav.samples = {0, 1, -1, 32767, -32768, 1234};
    ASSERT_TRUE(wav.save(path));
    std::string problem;
    auto back = WavFile::load(path, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->sampleRate, 44100);
    EXPECT_EQ(back->samples, wav.samples);

    const std::string bogus = testing::TempDir() + "/brickfire_bogus.wav";
    { std::ofstream(bogus) << "not a sound at all"; }
    EXPECT_FALSE(WavFile::load(bogus, problem));
    EXPECT_FALSE(problem.empty());
    // Cleared so that the message from the bogus file cannot satisfy the check for the missing
    // one.
    problem.clear();
    EXPECT_FALSE(WavFile::load(testing::TempDir() + "/brickfire_nothing_here.wav", problem));
    EXPECT_FALSE(problem.empty());
}
