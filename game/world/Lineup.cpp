/*
 * Converts an enemy line-up between its digits and an array of kinds, refusing a wrong length
 * before it looks at the characters.
 */
#include "game/world/Lineup.h"

namespace game {

std::optional<Lineup> ParseLineup(std::string_view digits, LineupProblem* problem) {
    auto fail = [&](int column, std::string message) -> std::optional<Lineup> {
        if (problem) *problem = {column, std::move(message)};
        return std::nullopt;
    };
    if (digits.size() != size_t(kLineupTanks))
        return fail(0, std::to_string(digits.size()) + " characters, not 20 kinds");
    Lineup lineup{};
    for (int i = 0; i < kLineupTanks; ++i) {
        const char c = digits[size_t(i)];
        // The upper limit works out as '4', so both '0' and '5' are refused.
        if (c < '1' || c > '0' + kEnemyKinds)
            return fail(i + 1, std::string("'") + c + "' is not an enemy kind 1..4");
        lineup[size_t(i)] = c - '0';
    }
    return lineup;
}

std::string FormatLineup(const Lineup& lineup) {
    std::string digits;
    // Kinds must be 1 to 4 for ParseLineup to accept the text again; nothing is checked here.
    for (int kind : lineup)
        digits += static_cast<char>('0' + kind);
    return digits;
}

Lineup BasicLineup() {
    Lineup all{};
    all.fill(1);
    return all;
}

}  // namespace game
