#pragma once
// Carries out a frame's draw list on an SDL renderer, scaled into the window's letterbox:
// clears, quads (a straight copy with a turn and a flip where the quad allows it, which is
// the fast path; triangles where it is squeezed or sheared; a plain fill for texture -1)
// with colour tint and alpha, and texts.

#include <SDL.h>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlTextureCache.h"

namespace engine {

struct DrawList;
struct DrawQuad;
struct DrawText;
struct QuadCopy;
class SdlTextRenderer;

class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, SdlTextureCache& textures, SdlTextRenderer& texts)
        : renderer_(renderer), textures_(textures), texts_(texts) {}

    // Draws the whole output: black bars around the picture, then the list inside it.
    void draw(const DrawList& list, const Letterbox& box);

private:
    void drawQuad(const DrawList& list, const DrawQuad& q, const Letterbox& box);
    void fillRect(const Rect& r, SDL_Color color);
    void drawCopy(const SdlTextureCache::Texture& t, const Rect& source, const QuadCopy& copy,
                  SDL_Color color);
    void drawTriangles(SDL_Texture* texture, const Vec2 corners[4], const Rect& uv,
                       SDL_Color color);
    void drawText(const DrawText& t, const Letterbox& box);

    SDL_Renderer* renderer_;
    SdlTextureCache& textures_;
    SdlTextRenderer& texts_;
};

}  // namespace engine
