// A level source as the level compiler reads it; what parses must format back to itself.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "tools/content/LevelSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tools::SourceError error;
    auto grid = tools::LevelSource::parse(fuzz::Text(data, size), "fuzz.txt", error);
    if (!grid) return 0;
    auto again = tools::LevelSource::parse(tools::LevelSource::format(*grid), "again.txt", error);
    if (!again || tools::LevelSource::format(*again) != tools::LevelSource::format(*grid))
        std::abort();
    return 0;
}
