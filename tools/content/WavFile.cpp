/*
 * Turns samples in memory into a WAV file and back. Saving builds the whole file as bytes in
 * memory, little-endian through two small helpers, and writes it in one go; loading leaves the
 * parsing to SDL and copies the samples out of its buffer. Only signed 16-bit little-endian data
 * is accepted on loading.
 */
#include "tools/content/WavFile.h"

#include <SDL.h>

#include <cstring>
#include <fstream>

namespace tools {

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

bool WavFile::save(const std::string& path) const {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts all that follows it: 4 bytes for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, so 100 samples give 236.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(sampleRate));
    put32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, static_cast<uint16_t>(bitsPerSample));
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (int16_t s : samples)
        put16(out, static_cast<uint16_t>(s));
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

std::optional<WavFile> WavFile::load(const std::string& path, std::string& problem) {
    // Read through the audio library's own loader, the one that will play the file.
    problem.clear();
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    WavFile wav;
    wav.sampleRate = spec.freq;
    wav.channels = spec.channels;
    wav.bitsPerSample = SDL_AUDIO_BITSIZE(spec.format);
    if (spec.format == AUDIO_S16LSB) {
        // The length is in bytes, two to a sample.
        wav.samples.resize(length / 2);
        std::memcpy(wav.samples.data(), buffer, wav.samples.size() * 2);
    } else {
        problem = "not 16-bit PCM";
    }
    // The buffer was allocated by SDL, so it is freed here for both outcomes before the function
    // returns.
    SDL_FreeWAV(buffer);
    if (!problem.empty()) return std::nullopt;
    return wav;
}

}  // namespace tools
