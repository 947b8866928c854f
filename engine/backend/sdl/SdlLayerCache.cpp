#include "engine/backend/sdl/SdlLayerCache.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Whether the texture numbers a run draws from still stand for the same pictures.
bool SameTextureNames(const std::vector<std::pair<int, std::string>>& names, const DrawList& list) {
    for (const auto& [id, name] : names)
        if (!list.textures || static_cast<size_t>(id) >= list.textures->size() ||
            (*list.textures)[static_cast<size_t>(id)] != name)
            return false;
    return true;
}

enum class Tile { Clear, Opaque, Plain, Partly, SeeThrough };

// What a tile holds; `color` gets the colour of a plain one.
Tile Classify(const Uint32* pixels, int w, int x0, int y0, int x1, int y1, Uint32& color) {
    bool any = false, all = true, plain = true;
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
    return !any ? Tile::Clear : !all ? Tile::Partly : plain ? Tile::Plain : Tile::Opaque;
}

}  // namespace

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
    return SameTextureNames(textureNames, list);
}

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
                commands.push_back({c.kind, clears.size(), c.layer});
                clears.push_back(list.clears[c.index]);
                break;
            case DrawCommand::Kind::Quad: {
                const DrawQuad& q = list.quads[c.index];
                commands.push_back({c.kind, quads.size(), c.layer});
                quads.push_back(q);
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
    available_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Window* window = renderer_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    const Uint32 format =
        window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(format))
        windowFormat_ = format;
}

SdlLayerCache::~SdlLayerCache() {
    for (Layer& layer : layers_)
        release(layer);
}

void SdlLayerCache::release(Layer& layer) {
    if (layer.target) SDL_DestroyTexture(layer.target);
    layer.target = nullptr;
    for (SDL_Texture* t : layer.kept)
        if (t) SDL_DestroyTexture(t);
    layer.kept.clear();
    layer.targetW = layer.targetH = 0;
}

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

bool SdlLayerCache::beginDrawing(Layer& layer, const SDL_Rect& bounds) {
    release(layer);
    layer.target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     bounds.w, bounds.h);
    if (!layer.target || SDL_SetRenderTarget(renderer_, layer.target) != 0) {
        log::warn("a layer of the picture cannot be kept: ", SDL_GetError());
        release(layer);
        return false;
    }
    layer.targetW = bounds.w;
    layer.targetH = bounds.h;
    layer.bounds = bounds;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return true;
}

void SdlLayerCache::endDrawing(Layer& layer) {
    // Read back a row of tiles at a time to find the spans, then each span straight into its
    // own texture: the picture is never held whole beside its target.
    std::vector<Uint32> strip(static_cast<size_t>(layer.targetW) * kTile);
    bool read = true;
    layer.spans.clear();
    for (int y = 0; y < layer.targetH && read; y += kTile) {
        const SDL_Rect rows{0, y, layer.targetW, std::min(kTile, layer.targetH - y)};
        read = SDL_RenderReadPixels(renderer_, &rows, SDL_PIXELFORMAT_ARGB8888, strip.data(),
                                    layer.targetW * 4) == 0 &&
               AddTileRow(strip.data(), layer.targetW, y, rows.h, layer.spans);
    }
    strip = {};
    const bool kept = read && keep(layer);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(layer.target);
    layer.target = nullptr;
    layer.state = kept ? State::Kept : State::Straight;
    if (!kept) release(layer);
}

// A texture for each span, just its size, read from the layer's target (which is the
// renderer's target still). On the software renderer a texture's pixels are plain memory,
// read into in place; elsewhere through a buffer of the span's size.
bool SdlLayerCache::keep(Layer& layer) {
    std::vector<Uint32> buffer;
    for (const Span& s : layer.spans) {
        if (s.kind == Span::Kind::Plain) {
            layer.kept.push_back(nullptr);
            continue;
        }
        const bool blended = s.kind == Span::Kind::Blended;
        const Uint32 format = blended ? Uint32{SDL_PIXELFORMAT_ARGB8888} : windowFormat_;
        const int w = s.rect.w, h = s.rect.h;
        SDL_Texture* texture = SDL_CreateTexture(
            renderer_, format, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            w, h);
        if (!texture) return false;
        layer.kept.push_back(texture);
        void* pixels = nullptr;
        int pitch = 0;
        bool ok = false;
        if (software_ && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            ok = SDL_RenderReadPixels(renderer_, &s.rect, format, pixels, pitch) == 0;
            SDL_UnlockTexture(texture);
        } else {
            buffer.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
            ok = SDL_RenderReadPixels(renderer_, &s.rect, format, buffer.data(), w * 4) == 0 &&
                 SDL_UpdateTexture(texture, nullptr, buffer.data(), w * 4) == 0;
        }
        if (!ok) return false;
        SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return true;
}

bool SdlLayerCache::FindSpans(const std::vector<Uint32>& pixels, int w, int h,
                              std::vector<Span>& spans) {
    spans.clear();
    for (int y = 0; y < h; y += kTile) {
        const Uint32* rows = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        if (!AddTileRow(rows, w, y, std::min(kTile, h - y), spans)) return false;
    }
    return true;
}

bool SdlLayerCache::AddTileRow(const Uint32* rows, int w, int y, int rowCount,
                               std::vector<Span>& spans) {
    const int y1 = y + rowCount;
    const size_t thisRow = spans.size();
    for (int x = 0; x < w; x += kTile) {
        const int x1 = std::min(w, x + kTile);
        Uint32 color = 0;
        const Tile tile = Classify(rows, w, x, 0, x1, rowCount, color);
        if (tile == Tile::SeeThrough) return false;
        if (tile == Tile::Clear) continue;
        const Span span =
            tile == Tile::Plain    ? Span{{x, y, x1 - x, y1 - y}, Span::Kind::Plain, color}
            : tile == Tile::Opaque ? Span{{x, y, x1 - x, y1 - y}, Span::Kind::Solid}
                                   : Span{{x, y, x1 - x, y1 - y}, Span::Kind::Blended};
        if (spans.size() > thisRow && spans.back().looksLike(span) &&
            spans.back().rect.x + spans.back().rect.w == x)
            spans.back().rect.w = x1 - spans.back().rect.x;
        else
            spans.push_back(span);
    }
    // A span just like one ending right above it lengthens that one.
    const auto rowBegins = spans.begin() + static_cast<std::ptrdiff_t>(thisRow);
    size_t out = thisRow;
    for (size_t i = thisRow; i < spans.size(); ++i) {
        const Span s = spans[i];
        auto above = std::find_if(spans.begin(), rowBegins, [&](const Span& a) {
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
    const size_t count = pieces.size();
    for (size_t i = 0; i < count; ++i) {
        const SDL_Rect r = pieces[i];
        SDL_Rect common;
        if (!SDL_IntersectRect(&r, &hole, &common)) continue;
        pieces[i].w = 0;  // replaced by what surrounds the hole
        const int right = r.x + r.w, bottom = r.y + r.h;
        const int commonRight = common.x + common.w, commonBottom = common.y + common.h;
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
    if (layer.kept.size() != layer.spans.size()) return;
    for (const Span& s : layer.spans)
        if (s.kind != Span::Kind::Blended)
            out.push_back(
                {layer.bounds.x + s.rect.x, layer.bounds.y + s.rect.y, s.rect.w, s.rect.h});
}

SDL_Rect SdlLayerCache::Uncovered(const SDL_Rect& bounds, const std::vector<SDL_Rect>& covers,
                                  std::vector<SDL_Rect>& reliesOn) {
    reliesOn.clear();
    std::vector<SDL_Rect> pieces{bounds};
    for (const SDL_Rect& cover : covers)
        Subtract(pieces, cover);
    SDL_Rect around{bounds.x, bounds.y, 0, 0};
    for (size_t i = 0; i < pieces.size(); ++i)
        if (i == 0)
            around = pieces[0];
        else
            SDL_UnionRect(&around, &pieces[i], &around);
    // A cover wholly inside what is kept hides nothing left out.
    for (const SDL_Rect& cover : covers) {
        SDL_Rect common, inside;
        if (SDL_IntersectRect(&cover, &bounds, &common) &&
            !(SDL_IntersectRect(&common, &around, &inside) && SDL_RectEquals(&inside, &common)))
            reliesOn.push_back(cover);
    }
    return around;
}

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

void SdlLayerCache::endDraw() {
    for (Layer& layer : layers_)
        if (!layer.used) release(layer);
    std::erase_if(layers_, [](const Layer& l) { return !l.used; });
    for (Layer& layer : layers_)
        layer.used = false;
}

void SdlLayerCache::forget() {
    for (Layer& layer : layers_) {
        release(layer);
        layer.state = State::Changed;
    }
}

}  // namespace engine
