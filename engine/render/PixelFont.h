#pragma once
// The pixel font: texts in font "pixel" (UTF-8) are drawn with glyph sprites of the
// atlases, "font_<code point>" (font_48 is "0", font_65 is "A", font_1055 is "П"), each one
// cell of a fixed grid. Small Latin and Cyrillic letters are drawn as capitals; a character
// without a glyph leaves a gap.

#include <optional>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class Graphics;

// Lays `text` out as glyph quads in `list`. False when the atlases have no pixel font
// (the caller then draws it as a plain text).
bool drawPixelText(Graphics& graphics, const DrawText& text, DrawList& list);

// The name of the glyph sprite that draws character `c` ("font_65" for "a" and "A").
std::string pixelGlyphName(char32_t c);

// The characters of `text` (spaces aside) that the atlases have no glyph for, as UTF-8;
// empty when the pixel font draws the whole text.
std::string pixelGlyphsMissing(Graphics& graphics, const std::string& text);

// The size `text` takes at `pixelHeight`; nothing when the atlases have no pixel font.
std::optional<Vec2> pixelTextSize(Graphics& graphics, const std::string& text, float pixelHeight);

}  // namespace engine
