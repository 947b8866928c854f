// A sprite source as the atlas tool reads it, after the game's palette (as every sprite
// file but the palette itself is read).
#include "fuzz/FuzzInput.h"
#include "tools/content/SpriteSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tools::SpriteSource sprites;
    engine::SourceError error;
    (void)sprites.parse(fuzz::Text(data, size), "fuzz.txt", error);
    return 0;
}
