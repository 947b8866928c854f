#pragma once
// Sprites: named rectangles of texture atlases. An atlas is a manifest and one or more
// pictures (its pages), Atlases/<name>.atlas and Atlases/<name>.png, ...:
//
//     brickfire-atlas 1
//     texture sprites.png
//     ppu 1                                  (texture pixels per world unit)
//     sprite <name> <x> <y> <w> <h> [<pivot x> <pivot y>]
//     texture sprites_big.png                (the page of the sprites after it)
//     sprite big 0 0 <w> <h>
//
// x, y count from the top-left corner of the sprite's page; the pivot (0..1, from the
// bottom left of the sprite) is the point placed at the object's position, 0.5 0.5 by
// default. Reading the manifest decodes no page: a page is loaded by the graphics backend
// when a sprite on it is first drawn.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"

namespace engine {

class Resources;

struct Sprite {
    std::string name;
    std::string texture;  // the atlas picture, as a resource path without extension
    RectI rect;           // in texture pixels, from the top left
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1.f;
    mutable int textureId = -1;  // filled in by the graphics system that draws it
    Vec2 worldSize() const {
        return {static_cast<float>(rect.w) / pixelsPerUnit,
                static_cast<float>(rect.h) / pixelsPerUnit};
    }
};

class SpriteLibrary {
public:
    // Reads Atlases/<name>.atlas; false (and a log line) if it is missing or broken.
    bool loadAtlas(const Resources& resources, const std::string& name);
    bool parseAtlas(const std::string& atlasName, const std::string& manifest);
    void add(Sprite sprite);
    // Nothing if the sprite is unknown (logged once per name).
    const Sprite* find(const std::string& name) const;
    bool contains(const std::string& name) const { return sprites_.count(name) != 0; }
    size_t size() const { return sprites_.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
    mutable std::unordered_map<std::string, bool> reportedMissing_;
};

}  // namespace engine
