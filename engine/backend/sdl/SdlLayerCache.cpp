/*
 * Keeps the pixels that runs of draw commands produce in SDL textures and replays them as fills
 * and copies. A layer found by use() goes through beginKeeping(), then beginPart(), the caller's
 * drawing and endPart() for each rectangle of parts(), and endKeeping() settles its state. In
 * between, endPart() sorts the pixels into spans and makes their textures; spans and kept run
 * index for index, and the methods that read both first compare their sizes. A small change
 * instead goes from Content::changedArea() through updateArea() and beginPart() to endUpdate(). At
 * the end of a picture endDraw() drops layers that use() did not ask for.
 */
#include "engine/backend/sdl/SdlLayerCache.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Whether the texture numbers a run draws from still stand for the same pictures.
bool SameTextureNames(const std::vector<std::pair<int, std::string>>& names, const DrawList& list) {
    // A list without a texture table, or with one too short for a remembered number, counts as
    // changed. With no names remembered the answer is true, whatever the list holds.
    for (const auto& [id, name] : names)
        if (!list.textures || static_cast<size_t>(id) >= list.textures->size() ||
            (*list.textures)[static_cast<size_t>(id)] != name)
            return false;
    return true;
}

// Clear is alpha 0 throughout, Opaque alpha 255 throughout, Plain the same in a single colour,
// Partly a mix of the two alphas, and SeeThrough has some alpha in between. Only the last stops a
// layer from being kept.
enum class Tile { Clear, Opaque, Plain, Partly, SeeThrough };

// What a tile holds; `color` gets the colour of a plain one.
Tile Classify(const Uint32* pixels, int w, int x0, int y0, int x1, int y1, Uint32& color) {
    bool any = false, all = true, plain = true;
    // The first pixel is the candidate for the plain colour and is read before the loops, so the
    // rectangle must hold at least one pixel. The value means something to the caller only when
    // the answer is Plain.
    color = pixels[static_cast<size_t>(y0) * static_cast<size_t>(w) + static_cast<size_t>(x0)];
    for (int y = y0; y < y1; ++y) {
        const Uint32* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = x0; x < x1; ++x) {
            const Uint32 alpha = row[x] >> 24;
            if (alpha != 0 && alpha != 255) return Tile::SeeThrough;
            any = any || alpha != 0;
            all = all && alpha != 0;
            plain = plain && row[x] == color;
        }
    }
    // The order matters: a tile of identical clear pixels also has `plain` set, and is told apart
    // by asking for `any` first. Once `all` holds, every alpha is 255, as the loop has returned on
    // those in between, so a plain colour is an opaque one.
    return !any ? Tile::Clear : !all ? Tile::Partly : plain ? Tile::Plain : Tile::Opaque;
}

}  // namespace

// Compares command by command, in order. The indices themselves may differ, since the list's point
// into the whole frame's vectors and the remembered ones into this run's own; only what they point
// to is compared.
bool SdlLayerCache::Content::sameAs(const DrawList& list, size_t begin, size_t end,
                                    const Letterbox& at) const {
    if (!(at == box) || end - begin != commands.size()) return false;
    for (size_t k = 0; k < commands.size(); ++k) {
        const DrawCommand& c = list.commands[begin + k];
        const DrawCommand& mine = commands[k];
        if (c.kind != mine.kind) return false;
        switch (c.kind) {
            case DrawCommand::Kind::Clear:
                if (!(list.clears[c.index] == clears[mine.index])) return false;
                break;
            case DrawCommand::Kind::Quad:
                if (!(list.quads[c.index] == quads[mine.index])) return false;
                break;
            case DrawCommand::Kind::Text:
                if (!(list.texts[c.index] == texts[mine.index])) return false;
                break;
        }
    }
    // Quads name their texture by number, so equal quads may still draw another picture if the
    // number now stands for a different name.
    return SameTextureNames(textureNames, list);
}

namespace {

// The output pixels a quad or a clear may touch, a pixel more on each side.
SDL_Rect Around(const Vec2* points, size_t count) {
    // The box starts inside out, so the first point sets all four sides. At least one point is
    // needed; the callers pass two opposite corners for a clear and four corners for a quad.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t i = 0; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        y0 = std::min(y0, points[i].y);
        x1 = std::max(x1, points[i].x);
        y1 = std::max(y1, points[i].y);
    }
    // Rounding outwards and adding a pixel: x from 10.4 to 20.2 gives left 9 and a right edge of
    // 22, hence a width of 13.
    const int left = static_cast<int>(std::floor(x0)) - 1,
              top = static_cast<int>(std::floor(y0)) - 1;
    return {left, top, static_cast<int>(std::ceil(x1)) + 1 - left,
            static_cast<int>(std::ceil(y1)) + 1 - top};
}

}  // namespace

// Strips the commands both runs share at the start and at the end, then joins the boxes of what
// lies between, old and new alike: the old place must be drawn again as much as the new one. Runs
// that are equal give true with an empty area.
bool SdlLayerCache::Content::changedArea(const DrawList& list, size_t begin, size_t end,
                                         const Letterbox& at, SDL_Rect& area) const {
    if (!(at == box) || !SameTextureNames(textureNames, list)) return false;
    auto same = [&](size_t mine, size_t theirs) {
        const DrawCommand& c = list.commands[begin + theirs];
        const DrawCommand& m = commands[mine];
        if (c.kind != m.kind) return false;
        switch (c.kind) {
            case DrawCommand::Kind::Clear:
                return list.clears[c.index] == clears[m.index];
            case DrawCommand::Kind::Quad:
                return list.quads[c.index] == quads[m.index];
            case DrawCommand::Kind::Text:
                return list.texts[c.index] == texts[m.index];
        }
        return false;
    };
    const size_t count = end - begin;
    // For A B C turned into A X C, head and tail are both 1 and only B and X count. For an X put
    // in after A B, head is 2, the tail takes the rest, and only the new run has a command in
    // between.
    size_t head = 0, tail = 0;
    while (head < commands.size() && head < count && same(head, head))
        ++head;
    // The tail stops where the head ended in either run, so no command is counted twice. With A A
    // turned into A A A, head is 2 and the tail stays 0, which leaves the third A as the change.
    while (tail < commands.size() - head && tail < count - head &&
           same(commands.size() - 1 - tail, count - 1 - tail))
        ++tail;
    area = {};
    bool any = false;
    // The first rectangle is taken as it is, not joined with the empty area.
    auto take = [&](const SDL_Rect& r) {
        if (any)
            SDL_UnionRect(&area, &r, &area);
        else
            area = r;
        any = true;
    };
    auto takeCommand = [&](DrawCommand::Kind kind, const DrawClear* clear, const DrawQuad* quad) {
        // A text has no box worked out here, so a single one among the differing commands makes
        // the whole area unknown, even where the others are quads.
        if (kind == DrawCommand::Kind::Text) return false;
        Vec2 points[4];
        if (clear) {
            points[0] = at.toOutput({clear->area.x, clear->area.y});
            points[1] = at.toOutput({clear->area.x + clear->area.w, clear->area.y + clear->area.h});
            take(Around(points, 2));
        } else {
            for (int i = 0; i < 4; ++i)
                points[i] = at.toOutput(quad->corners[i]);
            take(Around(points, 4));
        }
        return true;
    };
    for (size_t k = head; k < commands.size() - tail; ++k) {
        const DrawCommand& m = commands[k];
        const bool isClear = m.kind == DrawCommand::Kind::Clear;
        const bool isQuad = m.kind == DrawCommand::Kind::Quad;
        if (!takeCommand(m.kind, isClear ? &clears[m.index] : nullptr,
                         isQuad ? &quads[m.index] : nullptr))
            return false;
    }
    for (size_t k = head; k < count - tail; ++k) {
        const DrawCommand& c = list.commands[begin + k];
        const bool isClear = c.kind == DrawCommand::Kind::Clear;
        const bool isQuad = c.kind == DrawCommand::Kind::Quad;
        if (!takeCommand(c.kind, isClear ? &list.clears[c.index] : nullptr,
                         isQuad ? &list.quads[c.index] : nullptr))
            return false;
    }
    return true;
}

// Replaces everything remembered with a copy of the run, so that it can be compared after the list
// itself has been filled anew. The box is part of it, as the same commands land on other pixels in
// another letterbox.
void SdlLayerCache::Content::assign(const DrawList& list, size_t begin, size_t end,
                                    const Letterbox& at) {
    box = at;
    commands.clear();
    clears.clear();
    quads.clear();
    texts.clear();
    textureNames.clear();
    for (size_t k = begin; k < end; ++k) {
        const DrawCommand& c = list.commands[k];
        switch (c.kind) {
            case DrawCommand::Kind::Clear:
                // The index is rewritten to the place the copy is about to take, which is the
                // vector's size before the push: the run's second quad gets 1, wherever it stood
                // in the list. Pushing the clear first would put the index one too far.
                commands.push_back({c.kind, clears.size(), c.layer});
                clears.push_back(list.clears[c.index]);
                break;
            case DrawCommand::Kind::Quad: {
                const DrawQuad& q = list.quads[c.index];
                commands.push_back({c.kind, quads.size(), c.layer});
                quads.push_back(q);
                // Only a number the table has a name for is remembered, so the numbers in
                // textureNames are never negative. Each number is listed once, however many quads
                // draw from it.
                const bool named = list.textures && q.texture >= 0 &&
                                   static_cast<size_t>(q.texture) < list.textures->size();
                const bool known =
                    std::any_of(textureNames.begin(), textureNames.end(),
                                [&](const auto& entry) { return entry.first == q.texture; });
                if (named && !known)
                    textureNames.emplace_back(q.texture,
                                              (*list.textures)[static_cast<size_t>(q.texture)]);
                break;
            }
            case DrawCommand::Kind::Text:
                commands.push_back({c.kind, texts.size(), c.layer});
                texts.push_back(list.texts[c.index]);
                break;
        }
    }
}

SdlLayerCache::SdlLayerCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    const bool known = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0;
    // The flags are looked at only if the renderer's info could be read, since `info` holds
    // nothing otherwise.
    available_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Window* window = renderer_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    const Uint32 format =
        window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    // The buffers here are Uint32 with rows of w * 4 bytes, so only a format of four bytes a pixel
    // with no palette will do. With any other, or with no window, the ARGB8888 default stays.
    if (SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(format))
        windowFormat_ = format;
}

// A Layer does not destroy its textures itself, so each must be released before the deque goes.
SdlLayerCache::~SdlLayerCache() {
    for (Layer& layer : layers_)
        release(layer);
}

void SdlLayerCache::dropTarget(Layer& layer) {
    if (layer.target) SDL_DestroyTexture(layer.target);
    layer.target = nullptr;
}

void SdlLayerCache::release(Layer& layer) {
    dropTarget(layer);
    for (SDL_Texture* t : layer.kept)
        if (t) SDL_DestroyTexture(t);
    layer.kept.clear();
}

// Finds the layer by id and run or adds one in the Changed state. The mark set here is what keeps
// it through the next endDraw(), so it must be asked for on every picture. The reference holds
// while more layers are added, but not past endDraw(), which may erase.
SdlLayerCache::Layer& SdlLayerCache::use(int id, int run) {
    auto it = std::find_if(layers_.begin(), layers_.end(),
                           [&](const Layer& l) { return l.id == id && l.run == run; });
    if (it == layers_.end()) {
        layers_.emplace_back();
        it = std::prev(layers_.end());
        it->id = id;
        it->run = run;
    }
    it->used = true;
    return *it;
}

// Textures and spans are emptied together, so that both start from nothing and keep() can add to
// them in step.
void SdlLayerCache::beginKeeping(Layer& layer, const SDL_Rect& bounds) {
    release(layer);
    layer.spans.clear();
    layer.bounds = bounds;
}

namespace {

// The line at `at` (x if `across`, else y) moved on past every rectangle it would cut, or
// back before them, and onto the tile grid: a part's tiles are then those of the whole picture
// (a part's edge off the grid made more of them blended, and their copies cost more).
int Uncutting(int at, bool across, bool back, const std::vector<SDL_Rect>& uncut) {
    constexpr int tile = SdlLayerCache::kTile;
    // Rounds down when moving back and up when moving on, for negative values too: with tiles of
    // 32, 70 becomes 64 or 96, and -5 becomes -32 or 0. A value already on the grid stays.
    const auto onGrid = [&](int v) {
        const int below = v >= 0 ? v / tile * tile : -((-v + tile - 1) / tile * tile);
        return back || below == v ? below : below + tile;
    };
    // Leaving one rectangle or going to the grid may land the line inside another rectangle, so
    // both are tried until neither moves it. It moves in one direction only, which is why this
    // comes to an end.
    for (bool moved = true; moved;) {
        moved = false;
        for (const SDL_Rect& r : uncut) {
            const int from = across ? r.x : r.y, to = from + (across ? r.w : r.h);
            // A line right on a rectangle's edge does not cut it, hence the strict comparisons.
            if (from < at && at < to) {
                at = back ? from : to;
                moved = true;
            }
        }
        if (onGrid(at) != at) {
            at = onGrid(at);
            moved = true;
        }
    }
    return at;
}

}  // namespace

std::vector<SDL_Rect> SdlLayerCache::parts(const Layer& layer, const SDL_Rect& largest,
                                           const std::vector<SDL_Rect>& uncut) const {
    const int w = layer.bounds.w, h = layer.bounds.h;
    if (!software_) return {{0, 0, w, h}};
    int left = 0, right = 0;  // the largest picture's column, in the layer's picture
    if (largest.w > 0 && largest.h > 0) {
        // The column's left edge moves back and its right edge moves on, so it can only get wider.
        // The clamp brings both into the picture, as a copy may reach past it. With no largest
        // copy both stay 0 and the bands take the full width.
        left = std::clamp(Uncutting(largest.x, true, true, uncut), 0, w);
        right = std::clamp(Uncutting(largest.x + largest.w, true, false, uncut), 0, w);
    }
    std::vector<SDL_Rect> out;
    if (right > left) out.push_back({left, 0, right - left, h});
    for (const auto& [x0, x1] : {std::pair{0, left}, std::pair{right, w}}) {
        if (x1 <= x0) continue;
        // Only copies that reach into this column can be cut by its bands; the others would
        // lengthen them for nothing.
        std::vector<SDL_Rect> inColumn;
        for (const SDL_Rect& r : uncut)
            if (r.x < x1 && r.x + r.w > x0) inColumn.push_back(r);
        for (int y = 0; y < h;) {
            // Uncutting() moves the line on here, so each band has at least kBandRows rows except
            // where the picture ends. A height of 300 with nothing in the way gives bands of 128,
            // 128 and 44 rows.
            const int next = std::min(h, Uncutting(y + kBandRows, false, false, inColumn));
            out.push_back({x0, y, x1 - x0, next - y});
            y = next;
        }
    }
    return out;
}

bool SdlLayerCache::beginPart(Layer& layer, const SDL_Rect& part) {
    dropTarget(layer);
    // endPart(), keep(), fitsSpans() and endUpdate() read this to turn picture coordinates into
    // the target's.
    layer.part = part;
    layer.target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     part.w, part.h);
    if (!layer.target || SDL_SetRenderTarget(renderer_, layer.target) != 0) {
        log::warn("a layer of the picture cannot be kept: ", SDL_GetError());
        dropTarget(layer);
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Alpha 0 everywhere: what nothing draws on reads back as clear, and its tiles get no span.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // With a part starting at row 128, the picture's row 130 lands in the target's row 2. A part
    // at the origin needs no move.
    const SDL_Rect moved{-part.x, -part.y, layer.bounds.w, layer.bounds.h};
    if (part.x != 0 || part.y != 0) SDL_RenderSetViewport(renderer_, &moved);
    return true;
}

// Fails if the pixels cannot be read, if one is see-through or if a texture cannot be made. The
// spans may then outnumber the textures, and the caller ends with endKeeping() told that nothing
// was drawn. Either way the target is given back, so the next part starts without it.
bool SdlLayerCache::endPart(Layer& layer) {
    // Read back a row of tiles at a time to find the spans, then each span straight into its
    // own texture: the part is never held twice.
    SDL_RenderSetViewport(renderer_, nullptr);
    const SDL_Rect& part = layer.part;
    std::vector<Uint32> strip(static_cast<size_t>(part.w) * kTile);
    // Spans from here on belong to this part. Earlier ones already have textures of a fixed size,
    // so they must not be lengthened by rows found now.
    const size_t first = layer.spans.size();
    bool read = true;
    for (int y = 0; y < part.h && read; y += kTile) {
        const SDL_Rect rows{0, y, part.w, std::min(kTile, part.h - y)};
        read = SDL_RenderReadPixels(renderer_, &rows, SDL_PIXELFORMAT_ARGB8888, strip.data(),
                                    part.w * 4) == 0 &&
               AddTileRow(strip.data(), part.x, part.w, part.y + y, rows.h, layer.spans, first);
    }
    strip = {};
    const bool kept = read && keep(layer, first);
    SDL_SetRenderTarget(renderer_, nullptr);
    dropTarget(layer);
    return kept;
}

// The target is still there only if a part was begun and not ended; it is then taken from the
// renderer before it is destroyed. A layer that could not be drawn holds no textures and is marked
// Straight.
void SdlLayerCache::endKeeping(Layer& layer, bool drawn) {
    if (layer.target) {
        SDL_SetRenderTarget(renderer_, nullptr);
        dropTarget(layer);
    }
    layer.state = drawn ? State::Kept : State::Straight;
    if (!drawn) release(layer);
}

// Reads a rectangle of the part's target (which is the renderer's target still) into a
// rectangle of a kept texture. On the software renderer a texture's pixels are plain memory,
// read into in place; elsewhere through a buffer of the rectangle's size.
bool SdlLayerCache::readInto(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& into,
                             bool blended) {
    // This must be the choice keep() made when it created the texture, as the pixels are written
    // as they come, with no conversion.
    const Uint32 format = blended ? Uint32{SDL_PIXELFORMAT_ARGB8888} : windowFormat_;
    void* pixels = nullptr;
    int pitch = 0;
    // Locking works on the streaming textures keep() makes for the software renderer. The rows are
    // `pitch` bytes apart, which need not be the width times four. If the lock fails, the buffer
    // below does the work.
    if (software_ && SDL_LockTexture(texture, &into, &pixels, &pitch) == 0) {
        const bool ok = SDL_RenderReadPixels(renderer_, &from, format, pixels, pitch) == 0;
        SDL_UnlockTexture(texture);
        return ok;
    }
    std::vector<Uint32> buffer(static_cast<size_t>(from.w) * static_cast<size_t>(from.h));
    return SDL_RenderReadPixels(renderer_, &from, format, buffer.data(), from.w * 4) == 0 &&
           SDL_UpdateTexture(texture, &into, buffer.data(), from.w * 4) == 0;
}

// A texture for each span, just its size.
bool SdlLayerCache::keep(Layer& layer, size_t first) {
    for (size_t i = first; i < layer.spans.size(); ++i) {
        const Span& s = layer.spans[i];
        if (s.kind == Span::Kind::Plain) {
            // The null holds the plain span's place, so that kept[i] goes on belonging to
            // spans[i].
            layer.kept.push_back(nullptr);
            continue;
        }
        const bool blended = s.kind == Span::Kind::Blended;
        const Uint32 format = blended ? Uint32{SDL_PIXELFORMAT_ARGB8888} : windowFormat_;
        SDL_Texture* texture = SDL_CreateTexture(
            renderer_, format, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            s.rect.w, s.rect.h);
        if (!texture) return false;
        layer.kept.push_back(texture);
        // Spans are in the layer's picture and the target begins at the part's corner. The span
        // lies wholly within the part, as it was joined only with spans of the same part.
        const SDL_Rect from{s.rect.x - layer.part.x, s.rect.y - layer.part.y, s.rect.w, s.rect.h};
        if (!readInto(texture, from, {0, 0, s.rect.w, s.rect.h}, blended)) return false;
        SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return true;
}

// Three answers: no value means the layer should be kept anew, an empty rectangle that the change
// lies outside the picture, and any other is the area to draw. For a picture of 800 x 600, an area
// of 400 x 300 is exactly a quarter and still passes; 401 x 300 does not.
std::optional<SDL_Rect> SdlLayerCache::updateArea(const Layer& layer, const SDL_Rect& changed,
                                                  const std::vector<SDL_Rect>& uncut) const {
    if (!software_) return std::nullopt;  // a moved viewport is known exact there alone
    const SDL_Rect picture{0, 0, layer.bounds.w, layer.bounds.h};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&changed, &picture, &area)) return SDL_Rect{};
    // Taking in one copy may make the area cut another that was looked at before, so the list is
    // gone through until nothing grows. Copies that lie apart or wholly inside are left alone,
    // which is what ends it.
    for (bool grown = true; grown;) {
        grown = false;
        for (const SDL_Rect& r : uncut) {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&r, &area, &both) || SDL_RectEquals(&both, &r)) continue;
            SDL_UnionRect(&area, &r, &area);
            grown = true;
        }
    }
    // A copy taken in may reach outside the picture, where there are no pixels to keep.
    SDL_IntersectRect(&area, &picture, &area);
    // Past a quarter of the picture, drawing it whole costs little more.
    if (static_cast<long>(area.w) * area.h * 4 > static_cast<long>(picture.w) * picture.h)
        return std::nullopt;
    return area;
}

// Whether the update area drawn (its pixels, rows from the top) is of the kinds the spans
// over it were made for: clear where there is none, of one colour where one is filled,
// opaque where one is copied, and nowhere see-through.
bool SdlLayerCache::fitsSpans(const Layer& layer, const std::vector<Uint32>& pixels) const {
    const SDL_Rect& area = layer.part;
    // Marks the pixels some span lies over; those left unmarked are in tiles found clear, which
    // have neither a texture nor a fill to show anything with.
    std::vector<bool> covered(pixels.size(), false);
    auto at = [&](int x, int y) {
        return static_cast<size_t>(y - area.y) * static_cast<size_t>(area.w) +
               static_cast<size_t>(x - area.x);
    };
    for (const Span& s : layer.spans) {
        SDL_Rect common{};
        if (!SDL_IntersectRect(&s.rect, &area, &common)) continue;
        for (int y = common.y; y < common.y + common.h; ++y)
            for (int x = common.x; x < common.x + common.w; ++x) {
                const Uint32 pixel = pixels[at(x, y)], alpha = pixel >> 24;
                covered[at(x, y)] = true;
                // A blended span also takes pixels that have all become opaque, and a solid one
                // those that have become one colour: they are still shown right, if not in the
                // cheapest way. A plain one needs the very colour, alpha included, since it is
                // filled and not copied.
                const bool fits = s.kind == Span::Kind::Plain   ? pixel == s.color
                                  : s.kind == Span::Kind::Solid ? alpha == 255
                                                                : alpha == 0 || alpha == 255;
                if (!fits) return false;
            }
    }
    for (size_t i = 0; i < pixels.size(); ++i)
        if (!covered[i] && pixels[i] >> 24 != 0) return false;
    return true;
}

// All pixels are checked before the first texture is written, so a change of kind leaves the
// textures as they were. A failed write may leave some of them updated and others not, so after
// false they must not be copied.
bool SdlLayerCache::endUpdate(Layer& layer) {
    SDL_RenderSetViewport(renderer_, nullptr);
    const SDL_Rect& area = layer.part;
    bool fits = layer.kept.size() == layer.spans.size();
    if (fits) {
        std::vector<Uint32> pixels(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
        const SDL_Rect all{0, 0, area.w, area.h};
        fits = SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                    area.w * 4) == 0 &&
               fitsSpans(layer, pixels);
    }
    for (size_t i = 0; i < layer.spans.size() && fits; ++i) {
        const Span& s = layer.spans[i];
        SDL_Rect common{};
        // A plain span needs no writing: fitsSpans() has found its pixels to be of the colour it
        // is filled with.
        if (s.kind == Span::Kind::Plain || !SDL_IntersectRect(&s.rect, &area, &common)) continue;
        // The same pixels in two frames: counted from the area's corner in the target, and from
        // the span's corner in its texture.
        const SDL_Rect from{common.x - area.x, common.y - area.y, common.w, common.h};
        const SDL_Rect into{common.x - s.rect.x, common.y - s.rect.y, common.w, common.h};
        fits = readInto(layer.kept[i], from, into, s.kind == Span::Kind::Blended);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    dropTarget(layer);
    return fits;
}

// The same search as in endPart(), but over pixels already in memory and taken as a single part,
// so spans may join over the full height. After false, `spans` holds only what was found up to the
// see-through tile.
bool SdlLayerCache::FindSpans(const std::vector<Uint32>& pixels, int w, int h,
                              std::vector<Span>& spans) {
    spans.clear();
    for (int y = 0; y < h; y += kTile) {
        const Uint32* rows = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        if (!AddTileRow(rows, 0, w, y, std::min(kTile, h - y), spans, 0)) return false;
    }
    return true;
}

// `rows` starts at the row's first pixel, so tiles are looked up from 0, and x0 and y only place
// the spans in the picture. Joining goes sideways first and then upwards, so upwards it compares
// whole runs of tiles. A see-through pixel ends it at once.
bool SdlLayerCache::AddTileRow(const Uint32* rows, int x0, int w, int y, int rowCount,
                               std::vector<Span>& spans, size_t first) {
    const int y1 = y + rowCount;
    const size_t thisRow = spans.size();
    for (int x = 0; x < w; x += kTile) {
        // The last tile may be narrower: a width of 70 gives tiles of 32, 32 and 6 pixels.
        const int x1 = std::min(w, x + kTile);
        Uint32 color = 0;
        const Tile tile = Classify(rows, w, x, 0, x1, rowCount, color);
        if (tile == Tile::SeeThrough) return false;
        if (tile == Tile::Clear) continue;
        const SDL_Rect rect{x0 + x, y, x1 - x, y1 - y};
        const Span span = tile == Tile::Plain    ? Span{rect, Span::Kind::Plain, color}
                          : tile == Tile::Opaque ? Span{rect, Span::Kind::Solid}
                                                 : Span{rect, Span::Kind::Blended};
        // The span must be from this row and end where the new one starts; a clear tile in between
        // leaves a gap and so begins a new span. Spans that are not plain have colour 0, so for
        // them looking alike is a matter of kind alone.
        if (spans.size() > thisRow && spans.back().looksLike(span) &&
            spans.back().rect.x + spans.back().rect.w == rect.x)
            spans.back().rect.w = rect.x + rect.w - spans.back().rect.x;
        else
            spans.push_back(span);
    }
    // A span just like one ending right above it lengthens that one.
    const auto partBegins = spans.begin() + static_cast<std::ptrdiff_t>(first);
    // Both iterators stay good through the loop below, as it writes only into places that exist
    // and the size changes after it.
    const auto rowBegins = spans.begin() + static_cast<std::ptrdiff_t>(thisRow);
    size_t out = thisRow;
    for (size_t i = thisRow; i < spans.size(); ++i) {
        const Span s = spans[i];
        // The same left edge and width are needed, so the joined shape is still a rectangle. Two
        // rows with a span of 64 x 32 at the same x become one of 64 x 64, with one texture
        // instead of two.
        auto above = std::find_if(partBegins, rowBegins, [&](const Span& a) {
            return a.rect.x == s.rect.x && a.rect.w == s.rect.w && a.looksLike(s) &&
                   a.rect.y + a.rect.h == s.rect.y;
        });
        if (above != rowBegins)
            above->rect.h += s.rect.h;
        else
            spans[out++] = s;
    }
    spans.resize(out);
    return true;
}

namespace {

// What is left of rectangles once another is taken out of them: up to four pieces each.
void Subtract(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole) {
    // Pieces added on the way lie outside the hole, so only those there at the start are looked
    // at.
    const size_t count = pieces.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: the pushes below may move the vector's memory.
        const SDL_Rect r = pieces[i];
        SDL_Rect common;
        if (!SDL_IntersectRect(&r, &hole, &common)) continue;
        pieces[i].w = 0;  // replaced by what surrounds the hole
        const int right = r.x + r.w, bottom = r.y + r.h;
        const int commonRight = common.x + common.w, commonBottom = common.y + common.h;
        // Above and below take the full width, left and right only the rows of the hole, so no two
        // pieces overlap. A hole of 40 x 50 at 20, 30 in a square of 100 leaves 100 x 30, 100 x
        // 20, 20 x 50 and 40 x 50. A hole over everything leaves nothing.
        if (common.y > r.y) pieces.push_back({r.x, r.y, r.w, common.y - r.y});
        if (commonBottom < bottom)
            pieces.push_back({r.x, commonBottom, r.w, bottom - commonBottom});
        if (common.x > r.x) pieces.push_back({r.x, common.y, common.x - r.x, common.h});
        if (commonRight < right)
            pieces.push_back({commonRight, common.y, right - commonRight, common.h});
    }
    std::erase_if(pieces, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
}

}  // namespace

void SdlLayerCache::AddSolidParts(const Layer& layer, std::vector<SDL_Rect>& out) {
    // The sizes differ when keeping failed or the textures were released; such a layer must not
    // hide what lies under it, as it will not be copied.
    if (layer.kept.size() != layer.spans.size()) return;
    for (const Span& s : layer.spans)
        if (s.kind != Span::Kind::Blended)
            out.push_back(
                {layer.bounds.x + s.rect.x, layer.bounds.y + s.rect.y, s.rect.w, s.rect.h});
}

// With a cover over the top 20 rows of a square of 100, the lower 80 rows are returned and the
// cover is relied on. A cover in the middle only makes a hole, the rectangle around the rest is
// still the whole square, and nothing is relied on.
SDL_Rect SdlLayerCache::Uncovered(const SDL_Rect& bounds, const std::vector<SDL_Rect>& covers,
                                  std::vector<SDL_Rect>& reliesOn) {
    reliesOn.clear();
    std::vector<SDL_Rect> pieces{bounds};
    for (const SDL_Rect& cover : covers)
        Subtract(pieces, cover);
    // Stays empty if the covers hide all of the bounds; each cover that touches them is then
    // relied on.
    SDL_Rect around{bounds.x, bounds.y, 0, 0};
    for (size_t i = 0; i < pieces.size(); ++i)
        if (i == 0)
            around = pieces[0];
        else
            SDL_UnionRect(&around, &pieces[i], &around);
    // A cover wholly inside what is kept hides nothing left out.
    for (const SDL_Rect& cover : covers) {
        SDL_Rect common, inside;
        // Compares only the cover's share within the bounds: if part of that share falls outside
        // the kept rectangle, something was left out there that the cover must go on hiding.
        if (SDL_IntersectRect(&cover, &bounds, &common) &&
            !(SDL_IntersectRect(&common, &around, &inside) && SDL_RectEquals(&inside, &common)))
            reliesOn.push_back(cover);
    }
    return around;
}

// Asks for the very same rectangle, so a cover that has moved, shrunk or even grown counts as
// gone, and the layer may be kept anew without need but is not shown with a gap. A layer that
// relies on nothing is always still covered.
bool SdlLayerCache::StillCovered(const Layer& layer, const std::vector<SDL_Rect>& covers) {
    return std::all_of(layer.reliesOn.begin(), layer.reliesOn.end(), [&](const SDL_Rect& r) {
        return std::any_of(covers.begin(), covers.end(),
                           [&](const SDL_Rect& c) { return SDL_RectEquals(&r, &c); });
    });
}

void SdlLayerCache::copy(const Layer& layer, const std::vector<SDL_Rect>& hidden) {
    if (layer.kept.size() != layer.spans.size()) return;
    // The plain spans' fills leave the renderer's colour and blending as they found them.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // Read before the first fill changes them, and set back after the last span.
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &blending);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    std::vector<SDL_Rect> pieces;
    for (size_t i = 0; i < layer.spans.size(); ++i) {
        const Span& s = layer.spans[i];
        pieces.assign(1,
                      {layer.bounds.x + s.rect.x, layer.bounds.y + s.rect.y, s.rect.w, s.rect.h});
        for (const SDL_Rect& hole : hidden)
            Subtract(pieces, hole);
        // From output pixels to the span's texture.
        const int dx = layer.bounds.x + s.rect.x, dy = layer.bounds.y + s.rect.y;
        if (s.kind == Span::Kind::Plain) {
            // The colour is ARGB, so 0xFF204060 is filled as 0x20, 0x40, 0x60. The alpha is 255 as
            // a plain span is opaque.
            SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(s.color >> 16),
                                   static_cast<Uint8>(s.color >> 8), static_cast<Uint8>(s.color),
                                   255);
            SDL_RenderFillRects(renderer_, pieces.data(), static_cast<int>(pieces.size()));
            continue;
        }
        for (const SDL_Rect& to : pieces) {
            const SDL_Rect part{to.x - dx, to.y - dy, to.w, to.h};
            SDL_RenderCopy(renderer_, layer.kept[i], &part, &to);
        }
    }
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, blending);
}

// Called once after each picture: a second call with no use() in between would find no layer
// marked and drop them all. Textures are released before the erase, which would otherwise lose the
// only pointers to them.
void SdlLayerCache::endDraw() {
    for (Layer& layer : layers_)
        if (!layer.used) release(layer);
    std::erase_if(layers_, [](const Layer& l) { return !l.used; });
    for (Layer& layer : layers_)
        layer.used = false;
}

// The layers and their remembered content stay; only textures and state go. Those marked Straight
// are set back too, so they can be tried again.
void SdlLayerCache::forget() {
    for (Layer& layer : layers_) {
        release(layer);
        layer.state = State::Changed;
    }
}

}  // namespace engine
