#pragma once
// Turns a level picture into the level grid, one cell code per pixel, and finds the
// template of a cell code. Every lookup takes the first matching block of `blocks`.

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/storage/Image.h"
#include "game/world/Block.h"
#include "game/world/Grid.h"

namespace game {

class Loader : public engine::Component {
public:
    std::vector<BlockEntry> blocks;

    // Picture `levelId` plus the offset of the current world, as a grid. A missing or
    // unreadable picture, or one larger than a level, gives an empty grid and a log line
    // naming the picture.
    Grid GetLevelMap(int levelId) const;
    Grid ConvertTextureMapToArrayMap(const engine::Image& mapTexture) const;
    // Pixels are read as 8-bit channels already; the pixel's own alpha is ignored.
    int ConvertColorIdToMapId(engine::Color32 colorId) const;
    const engine::Template* GetSpawnableObjectByMapId(int mapId) const;
    const BlockEntry* BlockByMapId(int mapId) const;

    // The largest picture read as a level: a level's size, checked before decoding.
    static engine::ImageLimits PictureLimits();
    // "Levels/<n>" for level `levelId` of the world `currWorld`.
    static std::string PictureName(int levelId, const std::optional<std::string>& currWorld);
};

}  // namespace game
