#pragma once
// The install report: each start of the app and each return from the background is written
// to a journal in the user's data folder (one JSON object a line), under the advertiser
// number and key of the settings (the resource "Data/attribution"). Nothing is written until
// the player has accepted the privacy notice; a start made before that is reported once the
// notice is accepted.
//
// The key is never written or logged: a line carries the key's fingerprint (the first 16
// hex digits of its SHA-256) and is signed with it (HMAC-SHA256 of the line before the
// signature), so that whoever holds the key can tell the lines are the app's own.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "engine/storage/Journal.h"

namespace game {

struct AttributionSettings {
    std::string advertiser;  // digits
    std::string key;

    // "advertiser DIGITS" and "key TEXT" lines ("#" starts a comment); nothing, with
    // `fault` set, when either is missing or malformed.
    static std::optional<AttributionSettings> Parse(const std::string& text, std::string& fault);
};

class Attribution : public engine::Component {
public:
    static constexpr const char* kSettings = "Data/attribution";
    static constexpr const char* kJournal = "install-report.jsonl";

    std::function<bool()> consented;  // the privacy notice has been accepted
    engine::Journal journal;
    std::function<std::string()> clock;  // the time of a line; UTC, ISO 8601, by default

    void onCreate() override;
    void onFrame() override;
    void onAppPause(bool paused) override;

    static std::string Fingerprint(const std::string& key);
    static std::string Signature(const std::string& key, const std::string& text);
    int reported() const { return sequence_; }

private:
    void Report(const char* event);
    std::optional<AttributionSettings> settings_;
    bool launchPending_ = true;
    bool inBackground_ = false;
    int sequence_ = 0;
};

}  // namespace game
