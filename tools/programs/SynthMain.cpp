// brickfire_synth OUT_DIR RECIPE...
// Renders each recipe <name>.txt to OUT_DIR/<name>.wav (16-bit PCM, mono).

#include <cstdio>
#include <filesystem>

#include "tools/content/SoundSynth.h"
#include "tools/content/WavFile.h"

namespace fs = std::filesystem;

// Loads, renders and saves one recipe at a time. A recipe that fails to load or save is reported
// and the next one is still tried; one failure is enough for exit status 1.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: brickfire_synth OUT_DIR RECIPE...\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    std::error_code ec;
    fs::create_directories(outDir, ec);
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        engine::SourceError error;
        auto recipe = tools::SoundRecipe::load(argv[i], error);
        if (!recipe) {
            std::fprintf(stderr, "%s\n", error.text().c_str());
            ok = false;
            continue;
        }
        tools::WavFile wav;
        // Channels and sample width keep the defaults of WavFile, 1 and 16.
        wav.sampleRate = recipe->sampleRate;
        wav.samples = tools::SoundSynth::render(*recipe);
        // Only the file name is kept: sounds/hit.txt becomes hit.wav in the output folder.
        fs::path out = outDir / fs::path(argv[i]).filename().replace_extension(".wav");
        if (!wav.save(out.string())) {
            std::fprintf(stderr, "cannot write %s\n", out.string().c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
