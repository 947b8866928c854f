/*
 * Fixed lookup tables for the five worlds, Colour by number and Labels by name, neither keeping
 * any state.
 */
#include "game/frontend/WorldColours.h"

namespace game::worlds {

engine::Color Colour(int world) {
    switch (world) {
        case 1:
            return {1, 0.557f, 0, 1};
        case 2:
            return {0.9f, 0.02f, 1, 1};
        case 3:
            return {1, 0, 0, 1};
        case 4:
            return {0, 1, 0, 1};
        case 5:
            return {1, 1, 0, 1};
        default:
            return engine::Color::white();
    }
}

// The current world sits in the middle of each row; "5" gives 3, 5, 4. An empty optional equals
// none of the texts, so it yields nullopt.
std::optional<std::array<int, 3>> Labels(const std::optional<std::string>& currWorld) {
    if (currWorld == "1") return std::array{2, 1, 3};
    if (currWorld == "2") return std::array{1, 2, 3};
    if (currWorld == "3") return std::array{2, 3, 4};
    if (currWorld == "4") return std::array{3, 4, 5};
    if (currWorld == "5") return std::array{3, 5, 4};
    return std::nullopt;
}

}  // namespace game::worlds
