#pragma once
// The pictures quads draw from, loaded by name from the resources (name + ".png") the
// first time a quad uses them. Pixel art is scaled with nearest filtering, so it stays
// crisp. A missing picture is logged once and its quads are left out.
//
// A picture's pixels are held once: on the software renderer it is decoded straight into
// its texture's memory (read there again to turn a part), elsewhere the decoded pixels are
// let go once they are in the texture. What is kept besides is a bit a pixel: opaque or not.
//
// For the software renderer three shortcuts matter: a part of a picture that is fully
// opaque is copied without blending, a part drawn turned or mirrored is turned once into a
// texture of its own instead of on every frame, and a large part drawn scaled (the menu's
// field, a bar across the window) is scaled here, strip by strip into a small texture, and
// copied pixel for pixel: no scaled copy of it is held.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Resources;

class SdlTextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool allOpaque = false;
        // A bit a pixel, rows from the top, 64 to a word: whether it is opaque; empty when
        // all are.
        std::vector<uint64_t> opaquePixels;
        mutable std::unordered_map<uint64_t, bool> opaqueParts;
        bool letGo = false;  // no pixels held (given back, or not yet loaded): loaded when drawn
        uint64_t lastDrawn = 0;  // the picture that last drew from it
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Where pictures come from; a new source drops every texture loaded so far.
    void setResources(const Resources* resources);
    const Resources* resources() const { return resources_; }

    // The texture of a draw list's texture number and name; null if it cannot be loaded.
    const Texture* get(int id, const std::string& name);

    // Whether every pixel of a part of the texture is opaque.
    static bool opaque(const Texture& texture, const SDL_Rect& part);
    // Whether turned parts are worth keeping (the renderer turns pictures on the CPU).
    bool keepsTurnedParts() const { return software_; }
    // A part of a texture, mirrored left to right and then turned clockwise by quarter
    // turns, as a texture of its own; null if it cannot be made.
    SDL_Texture* turnedPart(const Texture& texture, const SDL_Rect& part, int quarterTurns,
                            bool mirrored);
    // Rows of a part of a texture scaled to width x height, written into a strip: the
    // output's columns and rows of `area` (inside 0..width, 0..height, at most kStripRows
    // rows) at the strip's top left, each pixel the one the renderer's own nearest scaling
    // of the whole part puts there. False if the pixels cannot be read or written.
    bool scalePartInto(const Texture& texture, const SDL_Rect& part, int width, int height,
                       const SDL_Rect& area, SDL_Texture* strip);
    static constexpr int kStripRows = 32;
    // A texture of width x kStripRows for scalePartInto, in the format a scaled copy made by
    // the renderer has; null if it cannot be made. Kept while it is drawn: see endDraw.
    SDL_Texture* strip(int width);
    // After each picture: the strips it left unused are let go, and the pictures not drawn
    // for a while.
    void endDraw();
    // Gives back the pixels of a draw list's texture number, with its turned parts, until
    // it is drawn again (then it is loaded again): for a picture that only a kept layer
    // draws.
    void letGo(int id);
    // Gives back every picture loaded now but those of the given names: a screen that has
    // gone leaves nothing behind that the next one does not draw.
    void letGoAllBut(const std::unordered_set<std::string_view>& names);
    // Whether the texture of a draw list's texture number is loaded now.
    bool loaded(int id) const;

private:
    Texture load(const std::string& name);
    const Texture* drawnNow(Texture& texture, const std::string& name);
    void letGo(Texture& texture);
    // The pixels of a part of a texture, rows from the top; empty if they cannot be read.
    std::vector<Color32> readPart(const Texture& texture, const SDL_Rect& part);
    void clear();

    SDL_Renderer* renderer_;
    bool software_ = false;
    const Resources* resources_ = nullptr;
    std::unordered_map<std::string, Texture> byName_;  // a failed load is kept, empty
    // The draw list's numbering, remembered with the name it stood for.
    std::vector<std::pair<std::string, Texture*>> byId_;
    std::map<std::tuple<const Texture*, int, int, int, int, int>, SDL_Texture*> turned_;
    struct Strip {
        SDL_Texture* texture = nullptr;
        uint64_t lastDrawn = 0;
    };
    std::map<int, Strip> strips_;  // by width
    std::vector<int> columns_;     // scalePartInto's source column of each output column
    uint64_t draws_ = 0;
};

}  // namespace engine
