#pragma once
// PNG files built byte by byte, so that a test can hand a reader exactly the fault it is
// about: a chunk that claims more than the file holds, a header that claims a huge picture.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

using Bytes = std::vector<uint8_t>;

inline uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void PutBigEndian(Bytes& out, uint32_t v) {
    for (int shift : {24, 16, 8, 0})
        out.push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk; `claimedLength` is written in place of the real length when given.
inline Bytes PngChunk(const std::string& type, const Bytes& data, int64_t claimedLength = -1) {
    Bytes out;
    PutBigEndian(out, claimedLength >= 0 ? static_cast<uint32_t>(claimedLength)
                                         : static_cast<uint32_t>(data.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, Crc32(typed.data(), typed.size()));
    return out;
}

inline Bytes PngHeader(uint32_t width, uint32_t height) {
    Bytes ihdr;
    PutBigEndian(ihdr, width);
    PutBigEndian(ihdr, height);
    for (uint8_t b : {8, 6, 0, 0, 0})  // 8 bits, RGBA, deflate, no filter, not interlaced
        ihdr.push_back(b);
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes chunk = PngChunk("IHDR", ihdr);
    out.insert(out.end(), chunk.begin(), chunk.end());
    return out;
}

// The rows of a picture as a zlib stream of stored (uncompressed) blocks.
inline Bytes StoredZlib(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(raw.size() - at, 65535);
        out.push_back(at + n == raw.size() ? 1 : 0);
        for (uint16_t v : {static_cast<uint16_t>(n), static_cast<uint16_t>(~n)}) {
            out.push_back(static_cast<uint8_t>(v));
            out.push_back(static_cast<uint8_t>(v >> 8));
        }
        out.insert(out.end(), raw.begin() + static_cast<long>(at),
                   raw.begin() + static_cast<long>(at + n));
        at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

inline void Append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// A whole, valid picture of one colour; `extra` chunks go between the header and the data.
inline Bytes PngPicture(uint32_t width, uint32_t height, const uint8_t rgba[4],
                        const Bytes& extra = {}) {
    Bytes rows;
    for (uint32_t y = 0; y < height; ++y) {
        rows.push_back(0);  // no filter
        for (uint32_t x = 0; x < width; ++x)
            rows.insert(rows.end(), rgba, rgba + 4);
    }
    Bytes out = PngHeader(width, height);
    Append(out, extra);
    Append(out, PngChunk("IDAT", StoredZlib(rows)));
    Append(out, PngChunk("IEND", {}));
    return out;
}

// A header claiming `width` x `height`, followed by a few bytes of data: anything that
// decodes the picture in full before looking at its size spends gigabytes on it.
inline Bytes PngClaimingSize(uint32_t width, uint32_t height) {
    Bytes out = PngHeader(width, height);
    Append(out, PngChunk("IDAT", StoredZlib(Bytes(64, 0))));
    Append(out, PngChunk("IEND", {}));
    return out;
}

}  // namespace testing_support
