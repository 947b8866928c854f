/*
 * Turns the text of the advertising settings into a game::UlvexData record. ParseAdSettings clears
 * the record's lists, splits each line into words, and lets the first word decide which member the
 * rest goes to. The first fault ends the parse with the file and line in error and no record. Once
 * the lines are read, the lists are filled up and measured against the Serializer's limits.
 */
#include "tools/content/AdSettingsSource.h"

#include <sstream>
#include <vector>

#include "game/ads/Serializer.h"

namespace tools {

namespace {

// Ties a setting's name to two members of the record, one list for each platform. Another kind of
// unit needs a row in kLists and its members added to the two loops that clear and check the
// lists.
struct ListLine {
    const char* key;
    std::vector<std::string> game::UlvexData::*android;
    std::vector<std::string> game::UlvexData::*ios;
};
constexpr ListLine kLists[] = {
    {"reward-video", &game::UlvexData::AndroidRewardVideoId, &game::UlvexData::iOSRewardVideoId},
    {"banner", &game::UlvexData::AndroidBannersId, &game::UlvexData::iOSBannersId},
    {"interstitial", &game::UlvexData::AndroidInterstitialId, &game::UlvexData::iOSInterstitialId}};

std::vector<std::string> Words(const std::string& line) {
    // Without a '#' find gives npos and the whole line is kept. A '#' inside a word also starts a
    // comment: "app a#b" gives the words app and a.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// out is written only when the word is valid, so the caller must look at the result first.
bool YesNo(const std::string& word, bool& out) {
    if (word != "yes" && word != "no") return false;
    out = word == "yes";
    return true;
}

}  // namespace

std::optional<game::UlvexData> ParseAdSettings(const std::string& text, const std::string& file,
                                               engine::SourceError& error) {
    game::UlvexData record;
    // The lists are emptied so that they hold what the text gives and nothing a new record may
    // bring along. Other members keep the record's own starting values unless a line sets them.
    for (auto list : {&game::UlvexData::AndroidRewardVideoId, &game::UlvexData::iOSRewardVideoId,
                      &game::UlvexData::AndroidBannersId, &game::UlvexData::iOSBannersId,
                      &game::UlvexData::AndroidInterstitialId, &game::UlvexData::iOSInterstitialId,
                      &game::UlvexData::appId})
        (record.*list).clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Captures number by reference, so a message carries the line being read at the time of the
    // call. The column is 0, as no setting reports one.
    auto fail = [&](const std::string& message) {
        error = {file, number, 0, message};
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        const std::string& key = w[0];
        if (key == "enabled" || key == "test-mode" || key == "child-directed") {
            bool value = false;
            if (w.size() != 2 || !YesNo(w[1], value)) return fail(key + " takes yes or no");
            (key == "enabled"     ? record.Enabled
             : key == "test-mode" ? record.TestMode
                                  : record.childContent) = value;
        } else if (key == "rating") {
            if (w.size() != 2) return fail("rating takes one word (G, PG, T, MA) or none");
            // The word none leaves the rating without a value, which differs from a rating that is
            // an empty string.
            record.rating = w[1] == "none" ? std::nullopt : std::optional<std::string>(w[1]);
        } else if (key == "app") {
            if (w.size() != 2) return fail("app takes one identifier");
            record.appId.push_back(w[1]);
        } else {
            const ListLine* list = nullptr;
            for (const ListLine& l : kLists)
                if (key == l.key) list = &l;
            if (!list) return fail("unknown setting \"" + key + "\"");
            // The platform is checked here, so the choice below can take whatever is not android
            // to mean ios.
            if (w.size() != 3 || (w[1] != "android" && w[1] != "ios"))
                return fail(key + " takes android or ios and a unit");
            (record.*(w[1] == "android" ? list->android : list->ios)).push_back(w[2]);
        }
        // The value is the last word in each kind of setting, so one check covers them all. The
        // length is in bytes, not characters. The value may already be in the record by now, but a
        // failed parse returns no record.
        if (w.size() > 1 && w.back().size() > game::Serializer::kMaxText)
            return fail("longer than " + std::to_string(game::Serializer::kMaxText) + " bytes");
    }
    for (auto list : {&game::UlvexData::AndroidRewardVideoId, &game::UlvexData::iOSRewardVideoId,
                      &game::UlvexData::AndroidBannersId, &game::UlvexData::iOSBannersId,
                      &game::UlvexData::AndroidInterstitialId, &game::UlvexData::iOSInterstitialId,
                      &game::UlvexData::appId}) {
        // A list that no line filled gets one empty string, so the record has no list without
        // entries.
        if ((record.*list).empty()) (record.*list).push_back("");
        if ((record.*list).size() > game::Serializer::kMaxEntries) {
            // Too many entries are the fault of the list as a whole, so the line is reported as 0
            // instead of the last one read.
            number = 0;
            return fail("a list of more than " + std::to_string(game::Serializer::kMaxEntries) +
                        " units");
        }
    }
    return record;
}

}  // namespace tools
