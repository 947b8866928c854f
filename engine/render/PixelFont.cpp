/*
 * Turns a UTF-8 text into textured quads on a row of equal cells. The text is decoded to code
 * points, each code point names a glyph sprite, and the glyph's rectangle is scaled to the height
 * asked for. Measuring and drawing take their cell from the same place, so a measured width is the
 * width drawn. Without a usable "font_48" both give up and leave the choice to the caller.
 */
#include "engine/render/PixelFont.h"

#include <vector>

#include "engine/base/Utf8.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// The cell of one glyph at `pixelHeight`, from the glyph of "0"; nothing without the font.
std::optional<Vec2> CellSize(Graphics& graphics, float pixelHeight) {
    SpriteLibrary& lib = graphics.sprites();
    // Asks contains first, because find logs a warning for a name it does not know.
    const Sprite* reference = lib.contains("font_48") ? lib.find("font_48") : nullptr;
    if (!reference || reference->rect.h <= 0) return std::nullopt;
    // A "0" of 6 by 8 texture pixels at pixelHeight 24 gives scale 3 and a cell of 18 by 24.
    float scale = pixelHeight / static_cast<float>(reference->rect.h);
    return Vec2{static_cast<float>(reference->rect.w) * scale, pixelHeight};
}

std::vector<char32_t> Characters(const std::string& text) {
    std::vector<char32_t> characters;
    // The loop has no step of its own: utf8::Next moves i past the character it reads.
    for (size_t i = 0; i < text.size();)
        characters.push_back(utf8::Next(text, i));
    return characters;
}

}  // namespace

std::string pixelGlyphName(char32_t c) {
    return "font_" + std::to_string(static_cast<uint32_t>(utf8::ToUpper(c)));
}

std::string pixelGlyphsMissing(Graphics& graphics, const std::string& text) {
    std::string missing;
    for (size_t i = 0; i < text.size();) {
        size_t from = i;
        char32_t c = utf8::Next(text, i);
        // The bytes are copied as written, so a small letter is reported small though its capital
        // was looked up, and a repeated character is reported each time.
        if (c != U' ' && !graphics.sprites().contains(pixelGlyphName(c)))
            missing.append(text, from, i - from);
    }
    return missing;
}

std::optional<Vec2> pixelTextSize(Graphics& graphics, const std::string& text, float pixelHeight) {
    std::optional<Vec2> cell = CellSize(graphics, pixelHeight);
    if (!cell) return std::nullopt;
    return Vec2{cell->x * static_cast<float>(Characters(text).size()), cell->y};
}

bool drawPixelText(Graphics& graphics, const DrawText& text, DrawList& list) {
    std::optional<Vec2> cell = CellSize(graphics, text.pixelHeight);
    if (!cell) return false;
    SpriteLibrary& lib = graphics.sprites();
    std::vector<char32_t> characters = Characters(text.text);
    // CellSize has succeeded, so "font_48" exists here and its height is above zero.
    float scale = cell->y / static_cast<float>(lib.find("font_48")->rect.h);
    float width = cell->x * static_cast<float>(characters.size());
    // With anchor 200 and width 90 the text starts at 200, 110 or 155 for left, right and centre.
    float x = text.align < 0   ? text.anchor.x
              : text.align > 0 ? text.anchor.x - width
                               : text.anchor.x - width / 2;
    float top = text.anchor.y - text.pixelHeight / 2;
    for (char32_t c : characters) {
        std::string name = pixelGlyphName(c);
        if (c != ' ' && lib.contains(name)) {
            const Sprite* g = lib.find(name);
            if (g->textureId < 0) g->textureId = graphics.textureId(g->texture);
            DrawQuad q;
            q.texture = g->textureId;
            q.source = {static_cast<float>(g->rect.x), static_cast<float>(g->rect.y),
                        static_cast<float>(g->rect.w), static_cast<float>(g->rect.h)};
            float w = static_cast<float>(g->rect.w) * scale,
                  h = static_cast<float>(g->rect.h) * scale;
            q.corners[0] = {x, top};
            q.corners[1] = {x + w, top};
            q.corners[2] = {x + w, top + h};
            q.corners[3] = {x, top + h};
            q.color = text.color;
            list.add(q);
        }
        // The step is the cell's width whatever the glyph's own width, and is taken for spaces and
        // missing glyphs too, which leaves the gap.
        x += cell->x;
    }
    return true;
}

}  // namespace engine
