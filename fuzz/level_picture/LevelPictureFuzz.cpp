// A level picture: read by the PNG decoder with a level's limits, then turned into the
// level grid by the loader, as the level screen does.
#include "engine/backend/png/Png.h"
#include "engine/world/World.h"
#include "fuzz/FuzzInput.h"
#include "game/content/WorldTemplates.h"
#include "game/world/Loader.h"

namespace {
game::Loader& TheLoader() {
    static engine::World world;
    static game::Loader& loader = []() -> game::Loader& {
        game::Loader& l = world.create("Loader").add<game::Loader>();
        l.blocks = game::LevelBlocks();
        return l;
    }();
    return loader;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<engine::Image> picture = engine::PngDecoder().decode(
        std::vector<uint8_t>(data, data + size), "Levels/1", game::Loader::PictureLimits());
    if (picture) (void)TheLoader().ConvertTextureMapToArrayMap(*picture);
    return 0;
}
