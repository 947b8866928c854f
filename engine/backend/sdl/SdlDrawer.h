#pragma once
// Carries out a frame's draw list on an SDL renderer, scaled into the window's letterbox:
// clears, quads (a straight copy with a turn and a flip where the quad allows it, which is
// the fast path; triangles where it is squeezed or sheared; a plain fill for texture -1)
// with colour tint and alpha, and texts. The runs of a cached layer are kept as pictures
// (SdlLayerCache) and copied while they stay the same.

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlLayerCache.h"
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
        : renderer_(renderer), textures_(textures), texts_(texts), layers_(renderer) {}

    // Draws the whole output: black bars around the picture, then the list inside it.
    void draw(const DrawList& list, const Letterbox& box);

    // Whether cached layers are kept as pictures (on by default where the renderer can);
    // off, every command is drawn on every picture, which looks the same.
    void keepLayers(bool keep) { keepLayers_ = keep; }
    // The renderer lost its textures: the kept layers are drawn again.
    void forgetLayers() { layers_.forget(); }
    const SdlLayerCache& layers() const { return layers_; }

private:
    void letGoOfScreensGone(const DrawList& list);
    void drawCommands(const DrawList& list, size_t begin, size_t end, const Letterbox& box);
    void drawLayerCommands(const DrawList& list, size_t begin, size_t end, const Letterbox& box);
    void drawCommand(const DrawList& list, const DrawCommand& c, const Letterbox& box);
    struct Run {
        size_t begin, end;
        SdlLayerCache::Layer* kept;  // null: drawn straight
        int run;                     // which run of its layer in the list
    };
    void findRuns(const DrawList& list, const Letterbox& box);
    SdlLayerCache::Layer* resolveLayer(const DrawList& list, size_t begin, size_t end,
                                       const Letterbox& box, int run);
    void drawRun(const DrawList& list, size_t run, const Letterbox& box);
    void keepLayer(SdlLayerCache::Layer& layer, const DrawList& list, size_t begin, size_t end,
                   const Letterbox& box);
    bool updateLayer(SdlLayerCache::Layer& layer, const DrawList& list, size_t begin, size_t end,
                     const Letterbox& box);
    void drawLayerPart(const DrawList& list, size_t begin, size_t end, const Letterbox& box,
                       const SDL_Rect& part);
    // `near`: only those touching it (in the layer's picture); all if null.
    std::vector<SDL_Rect> uncutCopies(const DrawList& list, size_t begin, size_t end,
                                      const Letterbox& box, const SDL_Rect* near);
    static SDL_Rect largestQuad(const DrawList& list, size_t begin, size_t end,
                                const Letterbox& box);
    void letGoOfPicturesOnlyIn(const DrawList& list, size_t begin, size_t end, const Letterbox& box,
                               const std::vector<SDL_Rect>& partsLeft);
    void drawQuad(const DrawList& list, const DrawQuad& q, const Letterbox& box);
    void fillRect(const Rect& r, SDL_Color color);
    void drawCopy(const SdlTextureCache::Texture& t, const Rect& source, const QuadCopy& copy,
                  SDL_Color color);
    bool drawScaledInStrips(const SdlTextureCache::Texture& t, const SDL_Rect& src,
                            const SDL_Rect& dst, SDL_Color color, bool solid);
    void drawTriangles(SDL_Texture* texture, const Vec2 corners[4], const Rect& uv,
                       SDL_Color color);
    void drawText(const DrawText& t, const Letterbox& box);

    SDL_Renderer* renderer_;
    SdlTextureCache& textures_;
    SdlTextRenderer& texts_;
    SdlLayerCache layers_;
    bool keepLayers_ = true;
    bool drawingLayer_ = false;     // the commands of a cached layer's run
    std::optional<SDL_Rect> clip_;  // the picture's, while there are bars to keep clear
    std::vector<std::pair<int, int>> runsSeen_;  // per layer, its runs so far in this picture
    std::vector<Run> runs_;                      // this picture's runs of cached layers
    std::vector<SDL_Rect> hidden_;
    std::vector<SDL_Rect> covers_;  // the opaque parts of the kept runs resolved so far
    uint64_t scene_ = 0;            // the screen of the last picture (DrawList::scene)
};

}  // namespace engine
