#pragma once
// The pictures of a draw list's cached layers (DrawCommand::layer), each drawn once into a
// texture of its own at the window's pixels and copied from there on every frame, until
// what the layer draws or the window's size changes.
//
// What a layer draws is remembered command by command, so a change of any of them (a wall
// part shot away, a counter that goes down) draws it again: there is nothing to invalidate
// by hand. Where the commands that changed touch a small area (an enemy counted off the side
// panel), only that area is drawn again, into the textures the layer has, as long as its
// tiles stay of the kinds they were; otherwise a layer that has just changed is drawn straight
// into the window until it stands still for one picture, so one that changes on every frame
// costs nothing more than before.
//
// The kept picture is copied in tiles: those it covers wholly without blending, from a
// texture in the window's pixel format (the fastest copy there is), those it covers in part
// blended, and those it leaves clear not at all. Each span of tiles has a texture of just its
// size: the clear tiles (the field's hole in the console's frame) hold no memory, and nor do
// the tiles of one opaque colour (the field's empty ground), which are filled with it. The
// drawing target is read back a row of tiles at a time and then span by span, so the picture
// is never held whole besides the target and the spans.
//
// On the software renderer a layer is drawn part by part, each into a target of the part's
// size (parts()): its largest picture's column whole, the rest in bands of rows, so that no
// target of the whole layer is held and a picture only that column draws (the console's
// frame) is given back before the rest is drawn. The viewport is moved, not the picture:
// every copy lands on the very pixels it has in a target of the whole layer. No part's edge
// cuts a copy the renderer scales and blends or tints: cut, it would be scaled whole into a
// picture of its own and blended from there, which rounds otherwise.
//
// Layers are kept from the topmost down, and a layer is drawn only within the rectangle around
// what the opaque tiles of the kept layers over it leave uncovered (the ground under the
// console's frame: the field), until one of those covers goes.
// A picture blended into a clear texture and then onto the window comes out the same only
// where each pixel is wholly opaque or wholly clear: a layer with see-through pixels (a faded
// panel, a smoothed edge over nothing) is drawn straight, as if it were not cached. (Drawing
// such tiles again clipped to them would not do: the renderer samples a scaled picture that
// is clipped a texel off.)

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlLayerCache {
public:
    // What one run of a layer's commands drew, to compare the next frame's with.
    struct Content {
        std::vector<DrawCommand> commands;  // indices into the vectors below
        std::vector<DrawClear> clears;
        std::vector<DrawQuad> quads;
        std::vector<DrawText> texts;
        std::vector<std::pair<int, std::string>> textureNames;
        Letterbox box;

        bool sameAs(const DrawList& list, size_t begin, size_t end, const Letterbox& box) const;
        void assign(const DrawList& list, size_t begin, size_t end, const Letterbox& box);
        // The output pixels the list's run may draw differently from this one: around the
        // commands between the first and the last that differ, in the picture's box. False if
        // that cannot be told (a text differs, the box or the pictures' names changed).
        bool changedArea(const DrawList& list, size_t begin, size_t end, const Letterbox& box,
                         SDL_Rect& area) const;
    };

    enum class State {
        Changed,  // drawn straight this picture; kept at the next if it stands still
        Kept,     // copied from its textures
        Straight  // drawn straight: see-through, or its textures cannot be made
    };

    struct Span {
        enum class Kind {
            Solid,    // opaque: copied
            Blended,  // opaque in part: blended
            Plain     // all of one opaque colour: filled with it, no texture held
        };
        SDL_Rect rect;  // in the layer's picture
        Kind kind;
        Uint32 color = 0;  // a plain span's colour (ARGB)
        bool looksLike(const Span& o) const { return kind == o.kind && color == o.color; }
        bool operator==(const Span& o) const {
            return looksLike(o) && rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w &&
                   rect.h == o.rect.h;
        }
    };

    struct Layer {
        int id = 0, run = 0;  // the layer, and which of its runs in the list (usually 0)
        Content content;
        State state = State::Changed;
        SDL_Texture* target = nullptr;  // drawn into, then read back
        SDL_Rect part{};    // the part being drawn into the target, in the layer's picture
        SDL_Rect bounds{};  // where the layer's picture goes in the output
        std::vector<Span> spans;
        // A texture for each span, just its size: the wholly opaque ones in the window's own
        // pixel format (copied as they are, the cheapest copy), the others with their alpha;
        // none (null) for a plain one.
        std::vector<SDL_Texture*> kept;
        // The opaque parts of later layers that hide what this one left out of its picture.
        std::vector<SDL_Rect> reliesOn;
        bool used = false;
    };

    static constexpr int kTile = 32;       // output pixels
    static constexpr int kBandRows = 128;  // the parts beside a layer's largest picture

    explicit SdlLayerCache(SDL_Renderer* renderer);
    ~SdlLayerCache();
    SdlLayerCache(const SdlLayerCache&) = delete;
    SdlLayerCache& operator=(const SdlLayerCache&) = delete;

    // Whether the renderer can draw into textures; without it nothing is kept.
    bool available() const { return available_; }

    // The layer for this picture's `run`-th run of layer `id`.
    Layer& use(int id, int run);
    // Keeping a layer: beginKeeping for the part of the output it covers, then for each of
    // parts() what touches the part drawn between beginPart and endPart, then endKeeping.
    void beginKeeping(Layer& layer, const SDL_Rect& bounds);
    // The parts to draw a layer in, all in the layer's picture: `largest` (the layer's largest
    // copy) in one of them and first; none of them cutting through one of `uncut` (the
    // copies that would not come out the same if cut);
    // the whole picture but on the software renderer.
    std::vector<SDL_Rect> parts(const Layer& layer, const SDL_Rect& largest,
                                const std::vector<SDL_Rect>& uncut) const;
    // Makes a target of the part's size the renderer's, clear, with the viewport moved so that
    // what is drawn at the layer's picture's pixels lands in it; false if it cannot be made.
    bool beginPart(Layer& layer, const SDL_Rect& part);
    // Reads the part back into spans and their textures and sets the renderer's target back.
    bool endPart(Layer& layer);
    void endKeeping(Layer& layer, bool drawn);

    // The part of a kept layer's picture to draw again for a change in the area given (in
    // the picture), grown over the `uncut` copies it would cut. Nothing if it is too large to
    // be worth it, or but on the software renderer; empty if the change does not show in the
    // picture.
    std::optional<SDL_Rect> updateArea(const Layer& layer, const SDL_Rect& changed,
                                       const std::vector<SDL_Rect>& uncut) const;
    // Drawing the update area (as a part, between beginPart and endUpdate) into the spans the
    // layer has; false if a tile changed its kind (or could not be read): it must be kept anew.
    bool endUpdate(Layer& layer);
    // Copies a kept layer into the output, leaving out what lies
    // under the output rectangles given (the opaque parts of layers drawn over it later).
    void copy(const Layer& layer, const std::vector<SDL_Rect>& hidden);
    // The opaque parts of a kept layer, in output pixels.
    static void AddSolidParts(const Layer& layer, std::vector<SDL_Rect>& out);
    // The part of `bounds` worth keeping under the opaque parts of the layers drawn over it:
    // the rectangle around what they leave uncovered. `reliesOn` gets the covers it leaves
    // out from under.
    static SDL_Rect Uncovered(const SDL_Rect& bounds, const std::vector<SDL_Rect>& covers,
                              std::vector<SDL_Rect>& reliesOn);
    // Whether every cover a kept layer relies on is among the covers of this picture.
    static bool StillCovered(const Layer& layer, const std::vector<SDL_Rect>& covers);
    // After each picture: the layers it left out are let go.
    void endDraw();
    // Every texture is dropped (the renderer lost them); each layer is drawn again.
    void forget();

    size_t layerCount() const { return layers_.size(); }
    size_t keptCount() const {
        return static_cast<size_t>(std::count_if(
            layers_.begin(), layers_.end(), [](const Layer& l) { return l.state == State::Kept; }));
    }

    // The spans to copy for a picture of w x h pixels (ARGB, rows from the top), in tiles of
    // kTile pixels, those that look alike side by side and one above the other joined; false
    // if a pixel is neither wholly opaque nor wholly clear.
    static bool FindSpans(const std::vector<Uint32>& pixels, int w, int h,
                          std::vector<Span>& spans);

private:
    // Adds the spans of one row of tiles, `rowCount` rows of w pixels at x, y of the layer's
    // picture; a span is joined only to those from `first` on.
    static bool AddTileRow(const Uint32* rows, int x, int w, int y, int rowCount,
                           std::vector<Span>& spans, size_t first);
    void release(Layer& layer);
    void dropTarget(Layer& layer);
    // Textures for the spans from `first` on, read from the part's target.
    bool keep(Layer& layer, size_t first);
    bool fitsSpans(const Layer& layer, const std::vector<Uint32>& pixels) const;
    bool readInto(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& into, bool blended);

    SDL_Renderer* renderer_;
    bool available_ = false;
    bool software_ = false;
    Uint32 windowFormat_ = SDL_PIXELFORMAT_ARGB8888;
    std::deque<Layer> layers_;  // a deque: layers in use keep their place as others are added
};

}  // namespace engine
