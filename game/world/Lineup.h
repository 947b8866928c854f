#pragma once
// One level's enemy line-up: the kinds of its twenty tanks in release order (1 basic, 2 fast,
// 3 fast bullets, 4 armoured), written as twenty digits. The line-ups file of the shipped
// levels has one such line a level; a player's own level file carries its own.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kLineupTanks = 20;
inline constexpr int kEnemyKinds = 4;
using Lineup = std::array<int, kLineupTanks>;

struct LineupProblem {
    int column = 0;  // 1-based character at fault; 0 when the length is
    std::string message;
};

// The twenty kinds of `digits`, or nothing with `problem` saying what is wrong.
std::optional<Lineup> ParseLineup(std::string_view digits, LineupProblem* problem = nullptr);
std::string FormatLineup(const Lineup& lineup);
// Twenty basic tanks: what a level gets whose line-up is missing or broken.
Lineup BasicLineup();

}  // namespace game
