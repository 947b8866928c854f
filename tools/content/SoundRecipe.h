#pragma once
// Sound recipes: a few voices (square, triangle, noise) with pitch slides and envelopes,
// and tunes of notes, one per line (the format is described in assets/README.md).

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SourceFile.h"

namespace tools {

enum class Wave { Square, Triangle, Noise };

struct Voice {
    Wave wave = Wave::Square;
    double start = 0, length = 0.1;         // seconds
    double pitchFrom = 440, pitchTo = 440;  // Hz; noise: how often the noise changes
    double volume = 0.5;
    double attack = 0.002, release = 0.02;     // seconds
    double decay = 0;                          // exponential fall of the volume, per second
    double duty = 0.5;                         // square waves: the high part of a period
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, and a fraction of the pitch
};

struct SoundRecipe {
    // No sound of the game comes near this; a longer one is a slip in the recipe.
    static constexpr double kMaxSeconds = 60;

    int sampleRate = 22050;
    double length = 0;  // 0: until the last voice ends
    double volume = 1;
    bool loop = false;  // the end joins the start without a click
    std::vector<Voice> voices;

    // The recipe, or nothing with `error` naming the line and column at fault. Every number
    // is finite and in its range, and no voice ends past kMaxSeconds.
    static std::optional<SoundRecipe> parse(const std::string& text, const std::string& fileName,
                                            engine::SourceError& error);
    static std::optional<SoundRecipe> load(const std::string& path, engine::SourceError& error);
};

}  // namespace tools
