// The enemy line-ups, read by the game at the level's start and by the content tools.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "game/enemies/Lineups.h"
#include "tools/content/Lineups.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    // The game always gets 35 line-ups of kinds 1 to 4, whatever the file holds.
    for (const game::Lineups::Lineup& lineup : game::Lineups::Parse(text))
        for (int kind : lineup)
            if (kind < 1 || kind > 4) std::abort();
    if (game::Lineups::Parse(text).size() != game::Lineups::kLevels) std::abort();
    std::string problem;
    (void)tools::Lineups::parse(text, problem);
    return 0;
}
