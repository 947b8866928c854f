#pragma once
// WAV files of 16-bit PCM samples, written by the synthesiser and read back (through the
// audio library's loader) by tests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools {

struct WavFile {
    int sampleRate = 22050;
    int channels = 1;
    int bitsPerSample = 16;
    std::vector<int16_t> samples;

    bool save(const std::string& path) const;
    // Nothing if the file is missing, unreadable or not 16-bit PCM (`problem` says why).
    static std::optional<WavFile> load(const std::string& path, std::string& problem);
};

}  // namespace tools
