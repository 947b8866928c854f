#pragma once
// What one frame draws, in order, in screen pixels of the game's picture (origin at the
// top left, y downwards). Built by the graphics system, carried out by a backend.
//
// Commands may belong to a cached layer (`layer` above 0): a picture that seldom changes (a
// console's frame, a field's walls), whose consecutive commands a backend may draw once into
// a picture of its own and copy from then on, drawing them again only when they change or
// the window's size does. A list looks the same drawn with or without the cache.

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct DrawQuad {
    int texture = -1;  // index into DrawList::textures; -1 fills with the colour
    Rect source;       // texture pixels, from the top left
    // Screen corners for the source's top left, top right, bottom right and bottom left.
    Vec2 corners[4];
    Color color = Color::white();
    bool operator==(const DrawQuad&) const = default;
};

struct DrawText {
    std::string text;
    std::string font;
    float pixelHeight = 16;
    Vec2 anchor;    // screen pixels: the point the text is aligned to (vertically centred)
    int align = 0;  // -1 left, 0 centre, 1 right
    Color color = Color::white();
    bool operator==(const DrawText&) const = default;
};

struct DrawClear {
    Rect area;  // screen pixels, from the top left
    Color color;
    bool operator==(const DrawClear&) const = default;
};

struct DrawCommand {
    enum class Kind { Clear, Quad, Text };
    Kind kind;
    size_t index;
    int layer = 0;  // the cached layer the command belongs to; 0 for none
    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    int width = 0, height = 0;
    const std::vector<std::string>* textures = nullptr;  // names of the textures quads use
    // The scenes loaded when it was built: another number is another screen, and a backend
    // may give back the pictures of the screens before that this one does not draw.
    uint64_t scene = 0;
    std::vector<DrawClear> clears;
    std::vector<DrawQuad> quads;
    std::vector<DrawText> texts;
    std::vector<DrawCommand> commands;
    int layer = 0;  // the cached layer that commands added now belong to

    void clear() {
        clears.clear();
        quads.clear();
        texts.clear();
        commands.clear();
        layer = 0;
    }
    void add(DrawClear c) {
        commands.push_back({DrawCommand::Kind::Clear, clears.size(), layer});
        clears.push_back(c);
    }
    void add(const DrawQuad& q) {
        commands.push_back({DrawCommand::Kind::Quad, quads.size(), layer});
        quads.push_back(q);
    }
    void add(DrawText t) {
        commands.push_back({DrawCommand::Kind::Text, texts.size(), layer});
        texts.push_back(std::move(t));
    }
    // The same picture: the same size, the same commands in the same order, and textures of
    // the same names.
    bool samePicture(const DrawList& other) const {
        const bool sameTextures = textures == other.textures ||
                                  (textures && other.textures && *textures == *other.textures);
        return width == other.width && height == other.height && commands == other.commands &&
               clears == other.clears && quads == other.quads && texts == other.texts &&
               sameTextures;
    }
};

}  // namespace engine
