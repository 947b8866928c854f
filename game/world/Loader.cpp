/*
 * Builds the grid of a level from its picture: the level id and the current world give the
 * picture's name, the picture is loaded within a size limit, and each pixel's colour is looked up
 * in `blocks` for its cell code. The same list leads from a code back to its template.
 */
#include "game/world/Loader.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/world/Cells.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
// Each world is 35 pictures further on, so level 3 of world "2" is picture 38. No world, or a name
// not listed, counts as offset 0.
int WorldOffset(const std::optional<std::string>& world) {
    if (!world) return 0;
    if (*world == "2") return 35;
    if (*world == "3") return 70;
    if (*world == "4") return 105;
    if (*world == "5") return 140;
    return 0;
}
}  // namespace

std::string Loader::PictureName(int levelId, const std::optional<std::string>& currWorld) {
    return "Levels/" + std::to_string(levelId + WorldOffset(currWorld));
}

engine::ImageLimits Loader::PictureLimits() {
    return {cells::kLevelSize, cells::kLevelSize, cells::kLevelSize * cells::kLevelSize};
}

Grid Loader::GetLevelMap(int levelId) const {
    std::string name = PictureName(levelId, shared().currWorld);
    // A picture larger than a level is refused from its header, before it is decoded.
    std::optional<engine::Image> picture = world().resources().loadImage(name, PictureLimits());
    if (!picture) {
        engine::log::error("level picture \"", name, "\" cannot be read: nothing is built from it");
        // Callers can recognise the failure by Grid::empty().
        return {};
    }
    return ConvertTextureMapToArrayMap(*picture);
}

Grid Loader::ConvertTextureMapToArrayMap(const engine::Image& mapTexture) const {
    Grid grid(mapTexture.height(), mapTexture.width());
    for (int i = 0; i < grid.rows(); ++i)
        for (int j = 0; j < grid.columns(); ++j) {
            grid.set(i, j, ConvertColorIdToMapId(mapTexture.pixel(j, i)));
        }
    return grid;
}

int Loader::ConvertColorIdToMapId(engine::Color32 colorId) const {
    engine::Color32 wanted{colorId.r, colorId.g, colorId.b, 255};
    for (const BlockEntry& block : blocks)
        if (block.colorId == wanted) return block.mapId;
    // A colour that no block has becomes code 0 without a message.
    return 0;
}

const BlockEntry* Loader::BlockByMapId(int mapId) const {
    for (const BlockEntry& block : blocks)
        if (block.mapId == mapId) return &block;
    return nullptr;
}

const engine::Template* Loader::GetSpawnableObjectByMapId(int mapId) const {
    const BlockEntry* block = BlockByMapId(mapId);
    // Null can mean either that no block has the code or that its block has no template.
    return block ? block->object : nullptr;
}

}  // namespace game
