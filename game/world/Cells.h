#pragma once
// The level grid's vocabulary: every cell code, its symbol in the level sources and in the
// tests' grid texts, and the colour that stands for it in a level picture. The level
// compiler, the level's block list, the game's rules and the test fixtures all read this one
// table. It needs nothing but the standard library, so that the tools can include it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace game::cells {

inline constexpr int kLevelSize = 26;     // cells on each side of a level
inline constexpr float kCellSize = 32.f;  // world units per cell

// The codes. Level pictures hold every one but kPlayer and kEnemyBody, which play writes.
inline constexpr int kEmpty = 0;
inline constexpr int kBrick = 1;
inline constexpr int kSteel = 2;
inline constexpr int kSpawn = 3;   // a spawn point in the picture; an enemy's anchor in play
inline constexpr int kPlayer = 4;  // the player's footprint
inline constexpr int kBaseWall = 5;
inline constexpr int kTrees = 6;
inline constexpr int kWater = 7;
inline constexpr int kIce = 8;
inline constexpr int kBase = 9;
inline constexpr int kEnemyBody = 11;  // an enemy's footprint beside and below its anchor

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;  // always opaque
    constexpr bool operator==(const Colour&) const = default;
};

struct Kind {
    int code;
    char symbol;
    bool painted;   // a level picture may hold it; the others only appear in play
    Colour colour;  // its pixel in a level picture (painted kinds only)
};

inline constexpr std::array<Kind, 11> kKinds{{
    {kEmpty, '.', true, {0, 0, 0}},
    {kBrick, '#', true, {156, 74, 0}},
    {kSteel, '@', true, {188, 188, 188}},
    {kSpawn, 'S', true, {255, 0, 255}},
    {kPlayer, 'P', false, {}},
    {kBaseWall, 'b', true, {228, 92, 16}},
    {kTrees, 'T', true, {0, 148, 0}},
    {kWater, '~', true, {0, 88, 248}},
    {kIce, '_', true, {216, 248, 248}},
    {kBase, 'E', true, {255, 216, 0}},
    {kEnemyBody, 'B', false, {}},
}};

// Each code, each symbol and each picture colour means one kind only.
constexpr bool KindsAreDistinct() {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        for (std::size_t j = i + 1; j < kKinds.size(); ++j) {
            const Kind &a = kKinds[i], &b = kKinds[j];
            if (a.code == b.code || a.symbol == b.symbol) return false;
            if (a.painted && b.painted && a.colour == b.colour) return false;
        }
    return true;
}
static_assert(KindsAreDistinct(), "two kinds of cell share a code, a symbol or a colour");

// Null for a code or symbol of no kind.
constexpr const Kind* KindOfCode(int code) {
    for (const Kind& kind : kKinds)
        if (kind.code == code) return &kind;
    return nullptr;
}
constexpr const Kind* KindOfSymbol(char symbol) {
    for (const Kind& kind : kKinds)
        if (kind.symbol == symbol) return &kind;
    return nullptr;
}

// The player's tank stops in front of these; any other code is free for it.
constexpr bool BlocksPlayer(int code) {
    switch (code) {
        case kBrick:
        case kSteel:
        case kSpawn:
        case kBaseWall:
        case kWater:
        case kBase:
        case kEnemyBody:
            return true;
        default:
            return false;
    }
}

// The ground every tank drives over: empty cells, trees and ice.
constexpr bool OpenGround(int code) {
    return code == kEmpty || code == kTrees || code == kIce;
}

}  // namespace game::cells
