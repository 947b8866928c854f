#include "tools/content/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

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
uint32_t get32(const std::vector<uint8_t>& in, size_t at) {
    return static_cast<uint32_t>(in[at]) | static_cast<uint32_t>(in[at + 1]) << 8 |
           static_cast<uint32_t>(in[at + 2]) << 16 | static_cast<uint32_t>(in[at + 3]) << 24;
}
uint16_t get16(const std::vector<uint8_t>& in, size_t at) {
    return static_cast<uint16_t>(in[at] | in[at + 1] << 8);
}

}  // namespace

bool WavFile::save(const std::string& path) const {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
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
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problem = "missing";
        return std::nullopt;
    }
    std::vector<uint8_t> in((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        problem = "not a RIFF WAVE file";
        return std::nullopt;
    }
    WavFile wav;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= in.size();) {
        const uint32_t size = get32(in, at + 4);
        const size_t body = at + 8;
        if (body + size > in.size()) break;
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (get16(in, body) != 1) {
                problem = "not PCM";
                return std::nullopt;
            }
            wav.channels = get16(in, body + 2);
            wav.sampleRate = static_cast<int>(get32(in, body + 4));
            wav.bitsPerSample = get16(in, body + 14);
            haveFormat = true;
        } else if (std::memcmp(in.data() + at, "data", 4) == 0 && haveFormat) {
            if (wav.bitsPerSample != 16) {
                problem = "not 16-bit";
                return std::nullopt;
            }
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<int16_t>(get16(in, body + 2 * i));
            return wav;
        }
        at = body + size + (size & 1);
    }
    problem = haveFormat ? "no data" : "no format";
    return std::nullopt;
}

}  // namespace tools
