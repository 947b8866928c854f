// A level source as the level compiler reads it, and a player's level file as the game
// reads it (with its line-up and pace): what parses must format back to itself.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "game/world/LevelSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SourceError error;
    auto level = game::LevelSource::parse(fuzz::Text(data, size), "fuzz.txt", error);
    if (!level) return 0;
    const std::string text = game::LevelSource::format(*level, "again");
    auto again = game::LevelSource::parse(text, "again.txt", error);
    if (!again || *again != *level) std::abort();
    return 0;
}
