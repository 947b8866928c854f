#pragma once
// Renders a sound recipe to 16-bit mono samples.

#include <cstdint>
#include <vector>

#include "tools/content/SoundRecipe.h"

namespace tools {

class SoundSynth {
public:
    static std::vector<int16_t> render(const SoundRecipe& recipe);
    // The length in seconds: the recipe's, or where its last voice ends.
    static double lengthOf(const SoundRecipe& recipe);

private:
    static void addVoice(const Voice& voice, int sampleRate, std::vector<double>& mix);
    static void joinLoop(std::vector<double>& mix, size_t loopLength);
};

}  // namespace tools
