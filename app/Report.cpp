/*
 * Builds the run's report as JSON text by appending strings. Report::toJson writes the fields in a
 * fixed order and leaves numbers, quoted text and nested lists to helpers that return finished
 * JSON values. Commas are placed by hand: each field after the first brings its own leading comma,
 * and list items take one from the second on.
 */
#include "app/Report.h"

#include <cstdio>

namespace app {

namespace {
std::string num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}
std::string killsJson(const std::array<int, 4>& kills) {
    return "[" + std::to_string(kills[0]) + ", " + std::to_string(kills[1]) + ", " +
           std::to_string(kills[2]) + ", " + std::to_string(kills[3]) + "]";
}
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // Without the cast, where char is signed, a UTF-8 byte such as 0xC3 would be negative and
        // be escaped as a control character.
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}
// One level a line.
std::string levelsJson(const std::vector<LevelReport>& levels) {
    std::string j = "[";
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelReport& l = levels[i];
        j += (i ? ",\n  {" : "\n  {");
        j += "\"world\": " + std::to_string(l.world) + ", \"level\": " + std::to_string(l.level);
        if (!l.userLevel.empty()) j += ", \"userLevel\": " + quoted(l.userLevel);
        j += ", \"outcome\": " + quoted(l.outcome) + ", \"score\": " + std::to_string(l.score);
        j += ", \"kills\": " + killsJson(l.kills) + ", \"game_seconds\": " + num(l.gameSeconds);
        j += "}";
    }
    return j + (levels.empty() ? "]" : "\n]");
}
}  // namespace

std::string Report::toJson() const {
    std::string j = "{";
    j += "\"world\": " + std::to_string(world);
    j += ", \"level\": " + std::to_string(level);
    if (!userLevel.empty()) j += ", \"userLevel\": " + quoted(userLevel);
    j += ", \"seed\": " + std::to_string(seed);
    j += ", \"outcome\": " + quoted(outcome);
    j += ", \"game_seconds\": " + num(gameSeconds);
    j += ", \"frames\": " + std::to_string(frames);
    j += ", \"wall_seconds\": " + num(wallSeconds);
    j += ", \"score\": " + std::to_string(score);
    j += ", \"kills\": " + killsJson(kills);
    j += ", \"aiCount\": " + std::to_string(aiCount);
    j += ", \"playerLifes\": " + std::to_string(playerLifes);
    j += ", \"playerTankLevel\": " + std::to_string(playerTankLevel);
    // The key is escaped but the value goes in as it is, so it must already be valid JSON: a
    // string needs its own quotes.
    for (const auto& [key, json] : extra)
        j += ", " + quoted(key) + ": " + json;
    j += ", \"levels\": " + levelsJson(levels);
    j += ", \"hiScore\": " + std::to_string(hiScore);
    j += ", \"passedLevels\": " + std::to_string(passedLevels);
    j += ", \"scene\": " + std::to_string(scene);
    j += ", \"prefs\": {";
    // The test is whether a number is held, not its value, so a stored 0 is written as 0.
    for (size_t i = 0; i < prefs.size(); ++i)
        j += (i ? ", " : "") + quoted(prefs[i].key) + ": " +
             (prefs[i].number ? std::to_string(*prefs[i].number) : quoted(prefs[i].text));
    j += "}";
    j += ", \"map\": [";
    // Row 0 comes first, so the bottom of the map is the top line of the text.
    for (size_t r = 0; r < map.size(); ++r) {
        j += r ? ",\n  [" : "\n  [";
        for (size_t c = 0; c < map[r].size(); ++c)
            j += (c ? "," : "") + std::to_string(map[r][c]);
        j += "]";
    }
    j += map.empty() ? "]" : "\n]";
    j += "}\n";
    return j;
}

}  // namespace app
