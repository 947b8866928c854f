/*
 * Reads the advertiser's settings once, then appends signed lines to the journal as the app starts
 * and returns. If the settings are missing or faulty, settings_ stays empty and neither onFrame
 * nor onAppPause reports anything. onFrame asks for consent each frame until the launch line is
 * out, and only after that does onAppPause report returns. Both go through Report, which numbers,
 * signs and appends the line.
 */
#include "game/ads/Attribution.h"

#include <nettle/hmac.h>
#include <nettle/sha2.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"

namespace game {

namespace {

// Writes two lowercase digits a byte, high half first: 0xAF gives "af". The bytes must be
// unsigned, or a value above 127 would give a negative index.
std::string Hex(const unsigned char* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

std::string UtcNow() {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&t, &utc);
    // The formatted time takes 20 characters and the closing zero, so 32 bytes are enough.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Accepts visible ASCII only, without spaces, quotes or backslashes; an empty string fails.
bool Printable(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return c > ' ' && c < 127 && c != '"' && c != '\\';
    });
}

}  // namespace

std::optional<AttributionSettings> AttributionSettings::Parse(const std::string& text,
                                                              std::string& fault) {
    AttributionSettings s;
    fault.clear();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Everything from the first "#" is cut, even inside a word, so a key cannot contain that
        // character. Without a "#", find returns npos and the whole line is kept.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name, value, extra;
        if (!(words >> name)) continue;
        // A name without a value leaves `value` empty, which the checks after the loop refuse. A
        // third word lands in `extra` and is refused at once. If a setting is repeated, the last
        // one counts.
        words >> value >> extra;
        if (name == "advertiser")
            s.advertiser = value;
        else if (name == "key")
            s.key = value;
        else {
            fault = "unknown setting \"" + name + "\"";
            return std::nullopt;
        }
        if (!extra.empty()) {
            fault = name + " takes one value";
            return std::nullopt;
        }
    }
    // Digits only, so the number can go into the JSON line without escaping. It stays a string, so
    // 20 digits cannot overflow.
    bool digits = !s.advertiser.empty() && s.advertiser.size() <= 20 &&
                  std::all_of(s.advertiser.begin(), s.advertiser.end(),
                              [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!digits)
        fault = "the advertiser must be a number of 1 to 20 digits";
    else if (!Printable(s.key) || s.key.size() > 256)
        fault = "the key is missing or malformed";
    return fault.empty() ? std::optional(s) : std::nullopt;
}

std::string Attribution::Fingerprint(const std::string& key) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, key.size(), Bytes(key));
    unsigned char digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    // Eight bytes of the digest make the 16 hex digits.
    return Hex(digest, 8);
}

std::string Attribution::Signature(const std::string& key, const std::string& text) {
    hmac_sha256_ctx context;
    hmac_sha256_set_key(&context, key.size(), Bytes(key));
    hmac_sha256_update(&context, text.size(), Bytes(text));
    unsigned char mac[SHA256_DIGEST_SIZE];
    hmac_sha256_digest(&context, sizeof mac, mac);
    return Hex(mac, sizeof mac);
}

void Attribution::onCreate() {
    std::optional<std::string> text = world().resources().loadText(kSettings);
    // This text is logged only if the resource did not load; Parse clears it and puts in its own.
    std::string fault = "missing or unreadable";
    if (text) settings_ = AttributionSettings::Parse(*text, fault);
    if (!settings_) {
        engine::log::error("install report: settings \"", kSettings, "\": ", fault,
                           "; nothing is reported");
        return;
    }
    engine::log::info("install report for advertiser ", settings_->advertiser, " (key ",
                      Fingerprint(settings_->key), ")");
}

void Attribution::onFrame() {
    // An unset `consented` counts as no consent. The flag is dropped before the report, so a
    // component writes at most one launch line.
    if (launchPending_ && settings_ && consented && consented()) {
        launchPending_ = false;
        Report("launch");
    }
}

void Attribution::onAppPause(bool paused) {
    if (paused) {
        inBackground_ = true;
        return;
    }
    // A resume counts only after a pause that was seen here.
    if (!inBackground_) return;
    inBackground_ = false;
    // Before the launch is reported (no consent yet) a return has nothing to add.
    if (!launchPending_ && settings_ && consented && consented()) Report("resume");
}

void Attribution::Report(const char* event) {
    // The number is raised before use, so the first line has "seq": 1, and it restarts with each
    // new component.
    std::string line = std::string("{\"event\": \"") + event + "\", \"time\": \"" +
                       (clock ? clock() : UtcNow()) + "\", \"advertiser\": \"" +
                       settings_->advertiser + "\", \"key\": \"" + Fingerprint(settings_->key) +
                       "\", \"seq\": " + std::to_string(++sequence_);
    // The right side is built before anything is appended, so the signature covers the text from
    // the opening brace through the seq number, without the comma after it or the closing brace.
    // Whoever checks a line must cut it at the same place.
    line += ", \"signature\": \"" + Signature(settings_->key, line) + "\"}";
    journal.append(line);
}

}  // namespace game
