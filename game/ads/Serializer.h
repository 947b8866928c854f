#pragma once
// The settings record as bytes: the resource "ulvexSerializedData" that the game reads,
// written by the authoring tool (tools/programs/AdSettingsMain.cpp) from the text under
// assets/ads/. The format (little-endian throughout):
//
//     magic     4 bytes  "ULVX"
//     version   u16      1
//     flags     u8       bit 0 Enabled, 1 TestMode, 2 childContent, 3 a rating follows
//     length    u32      the number of bytes after this field
//     rating    text     only with flag 3
//     lists     7 x      u16 count, then that many texts, in the record's order
//                        (AndroidRewardVideoId ... appId)
//
// A text is a u16 byte count and that many UTF-8 bytes. A list holds 1 to 64 texts of at
// most 256 bytes each; the length must match the bytes that follow exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/UlvexData.h"

namespace engine {
class Resources;
}

namespace game {

class Serializer {
public:
    static constexpr const char* kResource = "ulvexSerializedData";
    static constexpr uint16_t kVersion = 1;
    static constexpr size_t kMaxEntries = 64;
    static constexpr size_t kMaxText = 256;

    // Reads the resource; nothing, with a log line naming the fault, when it is missing or
    // broken.
    static std::optional<UlvexData> LoadSettings(const engine::Resources& resources);
    // Nothing, with `fault` set, for bytes that are not a record of this version.
    static std::optional<UlvexData> BytesToSettings(const std::vector<uint8_t>& bytes,
                                                    std::string& fault);

    // Authoring: the record as bytes, and those bytes into a file (replaced whole).
    static std::vector<uint8_t> SerializeData(const UlvexData& record);
    static bool SaveSettings(const UlvexData& record, const std::string& path, std::string& error);
};

}  // namespace game
