#pragma once
// The pixel font: texts in font "pixel" are drawn with glyph sprites of the atlases,
// "font_<ASCII code>" (font_48 is "0", font_65 is "A"), each one cell of a fixed grid.
// Lower-case letters are drawn as capitals; a character without a glyph leaves a gap.

#include "engine/render/DrawList.h"

namespace engine {

class Graphics;

// Lays `text` out as glyph quads in `list`. False when the atlases have no pixel font
// (the caller then draws it as a plain text).
bool drawPixelText(Graphics& graphics, const DrawText& text, DrawList& list);

}  // namespace engine
