#pragma once
// The marker on every cell template: which cell code it stands for, the pixel colour that
// means that code in a level picture, and the sideways shift of its copies. A placed copy
// learns its column and row when it first runs.

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {
struct Template;
}

namespace game {

class Block : public engine::Component {
public:
    Block() = default;
    Block(int code, engine::Color32 colour, float shift = 0)
        : mapId(code), colorId(colour), xOffset(shift) {}

    int mapId = 0;
    engine::Color32 colorId;  // only an opaque colour can ever match a pixel
    float xOffset = 0;
    int blockX = 0;  // column of the placed copy: x / 32, truncated
    int blockY = 0;  // row of the placed copy: y / 32, truncated

    void onStart() override;
};

// The colour that stands for `code` in a level picture (opaque), from the table of cells;
// black for a code that no picture holds.
engine::Color32 PictureColour(int code);

// What a loader knows of one cell template: the template itself (none for a code that is
// read from pictures but builds nothing) and the values its Block carries.
struct BlockEntry {
    const engine::Template* object = nullptr;
    int mapId = 0;
    engine::Color32 colorId;
    float xOffset = 0;
};

}  // namespace game
