// A sound recipe as the sound tool reads it, rendered when it is short enough for the
// search to stay quick (the length limits themselves are the reader's).
#include "fuzz/FuzzInput.h"
#include "tools/content/SoundSynth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SourceError error;
    auto recipe = tools::SoundRecipe::parse(fuzz::Text(data, size), "fuzz.txt", error);
    if (!recipe) return 0;
    double voiceSeconds = 0;
    for (const tools::Voice& v : recipe->voices)
        voiceSeconds += v.length;
    if (voiceSeconds <= 2 && tools::SoundSynth::lengthOf(*recipe) <= 2)
        (void)tools::SoundSynth::render(*recipe);
    return 0;
}
