/*
 * Converts the advertising settings between UlvexData and a binary record, and loads and saves
 * that record. The record is an 11-byte header, then the rating if its flag is set, then seven
 * lists of texts in the order of kLists, with all numbers stored low byte first. BytesToSettings
 * checks the header before it reads the body through Reader, and gives up at the first fault with
 * a message instead of a partial record. SerializeData writes the same layout, so a change to one
 * of the two must be made in the other.
 */
#include "game/ads/Serializer.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace game {

namespace {

constexpr std::array<uint8_t, 4> kMagic{'U', 'L', 'V', 'X'};
// Comes to 11 bytes: the version is at offset 4, the flags at 6, the length at 7 and the body at
// 11.
constexpr size_t kHeader = 4 + 2 + 1 + 4;  // magic, version, flags, length
// Each flag is a bit of its own, so they combine by OR: enabled with a rating is 1 + 8 = 9.
enum Flag : uint8_t { kEnabled = 1, kTestMode = 2, kChildContent = 4, kHasRating = 8 };
constexpr uint8_t kKnownFlags = kEnabled | kTestMode | kChildContent | kHasRating;

using List = std::vector<std::string> UlvexData::*;
// The order here is the order in the record; moving an entry would put stored texts into the wrong
// lists.
constexpr List kLists[] = {&UlvexData::AndroidRewardVideoId,
                           &UlvexData::iOSRewardVideoId,
                           &UlvexData::AndroidBannersId,
                           &UlvexData::iOSBannersId,
                           &UlvexData::AndroidInterstitialId,
                           &UlvexData::iOSInterstitialId,
                           &UlvexData::appId};
// Used in fault messages only, and indexed alongside kLists, so both must keep the same order and
// length.
constexpr const char* kListNames[] = {"AndroidRewardVideoId",
                                      "iOSRewardVideoId",
                                      "AndroidBannersId",
                                      "iOSBannersId",
                                      "AndroidInterstitialId",
                                      "iOSInterstitialId",
                                      "appId"};

// Reads the bytes after the header, keeping count of what is left.
class Reader {
public:
    // Holds a reference to the bytes, which must outlive the reader. `at` must not lie past their
    // end, or left() would wrap round; the methods keep to this by checking left() before they
    // advance.
    Reader(const std::vector<uint8_t>& bytes, size_t at) : bytes_(bytes), at_(at) {}
    size_t left() const { return bytes_.size() - at_; }

    // Low byte first: 0x2C 0x01 reads as 300. On failure neither the position nor `out` changes,
    // and the caller words the fault.
    bool u16(uint16_t& out) {
        if (left() < 2) return false;
        out = static_cast<uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        at_ += 2;
        return true;
    }
    // Reads a two-byte length and then that many bytes. A length of 0 is valid and gives an empty
    // text.
    bool text(std::string& out, std::string& fault, const char* what) {
        uint16_t n = 0;
        if (!u16(n)) {
            fault = std::string("truncated in ") + what;
            return false;
        }
        // Checked ahead of the bytes left, so an oversized length is reported as such and not as a
        // truncation.
        if (n > Serializer::kMaxText) {
            fault = std::string("a text of ") + std::to_string(n) + " bytes in " + what +
                    " (at most " + std::to_string(Serializer::kMaxText) + ")";
            return false;
        }
        if (left() < n) {
            fault = std::string("truncated in ") + what;
            return false;
        }
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
        at_ += n;
        return true;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_;
};

// The counterpart of Reader::u16: 300 is written as 0x2C, 0x01.
void PutU16(std::vector<uint8_t>& out, size_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void PutText(std::vector<uint8_t>& out, const std::string& text) {
    PutU16(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

// Does no bounds check: four bytes must be there from `at`. Each byte is widened to unsigned
// before the shift, as a top byte of 128 or more would otherwise shift into the sign bit of an
// int.
uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

}  // namespace

std::optional<UlvexData> Serializer::BytesToSettings(const std::vector<uint8_t>& bytes,
                                                     std::string& fault) {
    // Has to come first: the fixed offsets read below, and the subtraction of kHeader from the
    // size, rely on it.
    if (bytes.size() < kHeader) {
        fault = "truncated: " + std::to_string(bytes.size()) + " bytes, shorter than the header";
        return std::nullopt;
    }
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        fault = "not an advertising settings record (no \"ULVX\" at the start)";
        return std::nullopt;
    }
    uint16_t version = static_cast<uint16_t>(bytes[4] | (bytes[5] << 8));
    if (version != kVersion) {
        fault = "version " + std::to_string(version) + ", but this game reads version " +
                std::to_string(kVersion);
        return std::nullopt;
    }
    uint8_t flags = bytes[6];
    // A flag this game does not know would be dropped when the record is written again.
    if (flags & ~kKnownFlags) {
        // Only the unknown bits are reported: flags of 0x13 give 16, as the lower two bits are
        // known.
        fault = "unknown flags " + std::to_string(flags & ~kKnownFlags) + " in the header";
        return std::nullopt;
    }
    uint32_t length = ReadU32(bytes, 7);
    // Must match exactly, so both a cut record and one with bytes added are refused: a record of
    // 30 bytes has to say 19.
    if (length != bytes.size() - kHeader) {
        fault = "the length says " + std::to_string(length) + " bytes follow, but " +
                std::to_string(bytes.size() - kHeader) + " do";
        return std::nullopt;
    }
    UlvexData record;
    record.Enabled = flags & kEnabled;
    record.TestMode = flags & kTestMode;
    record.childContent = flags & kChildContent;
    Reader in(bytes, kHeader);
    // The flag tells a record without a rating from one whose rating is an empty text.
    if (flags & kHasRating) {
        std::string rating;
        if (!in.text(rating, fault, "rating")) return std::nullopt;
        record.rating = rating;
    }
    for (size_t l = 0; l < std::size(kLists); ++l) {
        uint16_t count = 0;
        if (!in.u16(count)) {
            fault = std::string("truncated before ") + kListNames[l];
            return std::nullopt;
        }
        // Each list needs at least one entry, though that entry may be an empty text. Checking the
        // upper limit here also bounds the allocation below.
        if (count < 1 || count > kMaxEntries) {
            fault = std::string(kListNames[l]) + " has " + std::to_string(count) +
                    " entries (1 to " + std::to_string(kMaxEntries) + ")";
            return std::nullopt;
        }
        std::vector<std::string>& list = record.*kLists[l];
        list.assign(count, "");
        for (std::string& entry : list)
            if (!in.text(entry, fault, kListNames[l])) return std::nullopt;
    }
    // The header's length can agree with the size while the lists end early; this catches such a
    // remainder.
    if (in.left() != 0) {
        fault = std::to_string(in.left()) + " bytes left over after the last list";
        return std::nullopt;
    }
    return record;
}

// Logs the reason itself in both failing cases, so the caller only needs to test for an empty
// result.
std::optional<UlvexData> Serializer::LoadSettings(const engine::Resources& resources) {
    std::optional<std::vector<uint8_t>> bytes = resources.loadBytes(kResource);
    if (!bytes) {
        engine::log::error("advertising settings \"", kResource, "\": missing or unreadable");
        return std::nullopt;
    }
    std::string fault;
    std::optional<UlvexData> record = BytesToSettings(*bytes, fault);
    if (!record) engine::log::error("advertising settings \"", kResource, "\": ", fault);
    return record;
}

std::vector<uint8_t> Serializer::SerializeData(const UlvexData& record) {
    // The body is built first because the header has to state its length.
    std::vector<uint8_t> body;
    if (record.rating) PutText(body, *record.rating);
    for (List list : kLists) {
        PutU16(body, (record.*list).size());
        for (const std::string& entry : record.*list)
            PutText(body, entry);
    }
    // The rating's flag follows from whether the optional is set, just as the text itself was
    // written above.
    uint8_t flags = static_cast<uint8_t>(
        (record.Enabled ? kEnabled : 0) | (record.TestMode ? kTestMode : 0) |
        (record.childContent ? kChildContent : 0) | (record.rating ? kHasRating : 0));
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    PutU16(out, kVersion);
    out.push_back(flags);
    // Writes the length as four bytes, lowest first, as ReadU32 expects: 300 becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>((body.size() >> shift) & 0xff));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool Serializer::SaveSettings(const UlvexData& record, const std::string& path,
                              std::string& error) {
    std::vector<uint8_t> bytes = SerializeData(record);
    // The record goes to a neighbouring file first, so the file at `path` is not touched while the
    // bytes are being written.
    std::string temporary = path + ".part";
    {
        // The inner block ends the stream's life, and so closes the file, before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write \"" + temporary + "\"";
            return false;
        }
    }
    std::error_code ec;
    // Takes the place of an existing file at `path`. With the error code passed in, a failure is
    // reported through `ec` instead of a filesystem exception.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace \"" + path + "\": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace game
