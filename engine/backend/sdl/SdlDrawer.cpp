#include "engine/backend/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/QuadCopy.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Rect snapped(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)),
        y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether the list starts by clearing its whole picture, so nothing older shows through.
bool coversEverything(const DrawList& list) {
    if (list.commands.empty() || list.commands.front().kind != DrawCommand::Kind::Clear)
        return false;
    const Rect& a = list.clears[list.commands.front().index].area;
    return a.x <= 0 && a.y <= 0 && a.x + a.w >= static_cast<float>(list.width) &&
           a.y + a.h >= static_cast<float>(list.height);
}

SDL_Rect toOutput(const Rect& area, const Letterbox& box) {
    Vec2 a = box.toOutput({area.x, area.y}), b = box.toOutput({area.x + area.w, area.y + area.h});
    return snapped({a.x, a.y, b.x - a.x, b.y - a.y});
}

// A large part drawn scaled, at whole pixels: the renderer would scale and blend it pixel by
// pixel (and, past the window's edges, scale it whole into a copy of its own first). Scaled
// by the drawer strip by strip, it is copied pixel for pixel with the same result.
bool worthScalingInStrips(const SDL_Rect& src, const SDL_FRect& dst) {
    constexpr float kLargeArea = 256.f * 256.f;
    auto whole = [](float v) { return v == std::floor(v); };
    return whole(dst.x) && whole(dst.y) && whole(dst.w) && whole(dst.h) &&
           dst.w * dst.h >= kLargeArea &&
           (static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h);
}

// The part of the picture a run of commands may touch, in whole output pixels. A text's size
// is known only once it is drawn: a run with texts may touch the whole picture.
SDL_Rect layerBounds(const DrawList& list, size_t begin, size_t end, const Letterbox& box) {
    const RectI p = box.picture();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto take = [&](Vec2 v) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    };
    for (size_t i = begin; i < end; ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::Text) return {p.x, p.y, p.w, p.h};
        if (c.kind == DrawCommand::Kind::Clear) {
            const Rect& a = list.clears[c.index].area;
            take(box.toOutput({a.x, a.y}));
            take(box.toOutput({a.x + a.w, a.y + a.h}));
        } else {
            for (const Vec2& corner : list.quads[c.index].corners)
                take(box.toOutput(corner));
        }
    }
    const int left = std::max(p.x, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(p.y, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(p.x + p.w, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(p.y + p.h, static_cast<int>(std::ceil(y1)) + 1);
    return {left, top, right - left, bottom - top};
}

}  // namespace

void SdlDrawer::draw(const DrawList& list, const Letterbox& box) {
    RectI p = box.picture();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    bool bars = p.x > 0 || p.y > 0 || p.w < outW || p.h < outH;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (bars || !coversEverything(list)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Clipped only when there are bars to keep clear.
    SDL_Rect picture{p.x, p.y, p.w, p.h};
    clip_.reset();
    if (bars) clip_ = picture;
    if (clip_) SDL_RenderSetClipRect(renderer_, &*clip_);
    letGoOfScreensGone(list);
    findRuns(list, box);
    size_t run = 0;
    for (size_t i = 0; i < list.commands.size();) {
        if (run < runs_.size() && runs_[run].begin == i) {
            drawRun(list, run, box);
            i = runs_[run++].end;
        } else {
            drawCommand(list, list.commands[i++], box);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    layers_.endDraw();
    texts_.endFrame();
    textures_.endDraw();
}

// The first picture of another screen: the pictures of the screens before (the consent's
// panel, the splash, the menu's field once a level is up) are given back before this one
// loads its own, those it draws too kept.
void SdlDrawer::letGoOfScreensGone(const DrawList& list) {
    if (list.scene == scene_) return;
    scene_ = list.scene;
    std::unordered_set<std::string_view> drawn;
    for (const DrawQuad& q : list.quads)
        if (list.textures && q.texture >= 0 &&
            static_cast<size_t>(q.texture) < list.textures->size())
            drawn.insert((*list.textures)[static_cast<size_t>(q.texture)]);
    textures_.letGoAllBut(drawn);
}

void SdlDrawer::drawCommands(const DrawList& list, size_t begin, size_t end, const Letterbox& box) {
    for (size_t i = begin; i < end; ++i)
        drawCommand(list, list.commands[i], box);
}

// A cached layer's large parts drawn scaled are left to the renderer, not cut into strips:
// the layer is drawn into its own target, not the window whose edges the strips keep to,
// and only until it stands still.
void SdlDrawer::drawLayerCommands(const DrawList& list, size_t begin, size_t end,
                                  const Letterbox& box) {
    drawingLayer_ = true;
    drawCommands(list, begin, end, box);
    drawingLayer_ = false;
}

void SdlDrawer::drawCommand(const DrawList& list, const DrawCommand& c, const Letterbox& box) {
    switch (c.kind) {
        case DrawCommand::Kind::Clear: {
            const DrawClear& clear = list.clears[c.index];
            SDL_Color col = toSdl(clear.color);
            SDL_Rect r = toOutput(clear.area, box);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRect(renderer_, &r);
            break;
        }
        case DrawCommand::Kind::Quad:
            drawQuad(list, list.quads[c.index], box);
            break;
        case DrawCommand::Kind::Text:
            drawText(list.texts[c.index], box);
            break;
    }
}

// The runs of cached layers, each with its kept picture where it has one. Found before
// anything is drawn, so that a kept layer leaves out what a later one covers; resolved from
// the last to the first, so that a layer is kept after those drawn over it and holds no
// pixels under their opaque parts.
void SdlDrawer::findRuns(const DrawList& list, const Letterbox& box) {
    runs_.clear();
    runsSeen_.clear();
    for (size_t i = 0; i < list.commands.size();) {
        const int layer = list.commands[i].layer;
        size_t end = i + 1;
        if (layer == 0) {
            i = end;
            continue;
        }
        while (end < list.commands.size() && list.commands[end].layer == layer)
            ++end;
        auto seen = std::find_if(runsSeen_.begin(), runsSeen_.end(),
                                 [&](const auto& entry) { return entry.first == layer; });
        if (seen == runsSeen_.end()) seen = runsSeen_.insert(runsSeen_.end(), {layer, 0});
        runs_.push_back({i, end, nullptr, seen->second++});
        i = end;
    }
    covers_.clear();
    for (size_t k = runs_.size(); k-- > 0;) {
        Run& r = runs_[k];
        r.kept = resolveLayer(list, r.begin, r.end, box, r.run);
        if (r.kept) SdlLayerCache::AddSolidParts(*r.kept, covers_);
    }
}

// A layer that stands as it stood in the last picture is copied from its kept picture; one
// that has changed is drawn straight, and kept once it stands still again. So is one whose
// left-out part the layers over it no longer cover.
SdlLayerCache::Layer* SdlDrawer::resolveLayer(const DrawList& list, size_t begin, size_t end,
                                              const Letterbox& box, int run) {
    if (!keepLayers_ || !layers_.available()) return nullptr;
    SdlLayerCache::Layer& layer = layers_.use(list.commands[begin].layer, run);
    if (!layer.content.sameAs(list, begin, end, box)) {
        const bool updated =
            layer.state == SdlLayerCache::State::Kept && updateLayer(layer, list, begin, end, box);
        layer.content.assign(list, begin, end, box);
        if (!updated) layer.state = SdlLayerCache::State::Changed;
    } else if (layer.state == SdlLayerCache::State::Kept &&
               !SdlLayerCache::StillCovered(layer, covers_)) {
        layer.state = SdlLayerCache::State::Changed;
    } else if (layer.state == SdlLayerCache::State::Changed) {
        keepLayer(layer, list, begin, end, box);
    }
    return layer.state == SdlLayerCache::State::Kept ? &layer : nullptr;
}

void SdlDrawer::drawRun(const DrawList& list, size_t run, const Letterbox& box) {
    const Run& r = runs_[run];
    if (!r.kept) {
        drawLayerCommands(list, r.begin, r.end, box);
        return;
    }
    hidden_.clear();
    for (size_t later = run + 1; later < runs_.size(); ++later)
        if (runs_[later].kept) SdlLayerCache::AddSolidParts(*runs_[later].kept, hidden_);
    layers_.copy(*r.kept, hidden_);
}

// The layer's picture is drawn part by part (SdlLayerCache::parts), each part only with the
// commands that touch it.
void SdlDrawer::keepLayer(SdlLayerCache::Layer& layer, const DrawList& list, size_t begin,
                          size_t end, const Letterbox& box) {
    const SDL_Rect bounds =
        SdlLayerCache::Uncovered(layerBounds(list, begin, end, box), covers_, layer.reliesOn);
    if (bounds.w <= 0 || bounds.h <= 0) {
        layer.spans.clear();
        layer.state = SdlLayerCache::State::Kept;  // it draws nothing inside the picture
        return;
    }
    layers_.beginKeeping(layer, bounds);
    const Letterbox at = box.movedTo(bounds.x, bounds.y);
    const std::vector<SDL_Rect> parts = layers_.parts(layer, largestQuad(list, begin, end, at),
                                                      uncutCopies(list, begin, end, at, nullptr));
    bool drawn = true;
    for (size_t k = 0; k < parts.size() && drawn; ++k) {
        drawn = layers_.beginPart(layer, parts[k]);
        if (!drawn) break;
        drawLayerPart(list, begin, end, at, parts[k]);
        // Before the part is read back into its textures: the two are never held at once.
        letGoOfPicturesOnlyIn(list, begin, end, at, {parts.begin() + k + 1, parts.end()});
        drawn = layers_.endPart(layer);
    }
    layers_.endKeeping(layer, drawn);
    log::debug("layer ", layer.id, " (run ", layer.run, ") of ", end - begin, " commands ",
               drawn ? "kept" : "drawn straight", ": ", bounds.w, "x", bounds.h, " at ", bounds.x,
               ",", bounds.y, " in ", parts.size(), " parts, ", layer.spans.size(), " copies");
}

// A kept layer that changed where the commands that differ draw is drawn again only there,
// into the textures it has; false if it must be kept anew.
bool SdlDrawer::updateLayer(SdlLayerCache::Layer& layer, const DrawList& list, size_t begin,
                            size_t end, const Letterbox& box) {
    SDL_Rect changed{};
    if (!layer.content.changedArea(list, begin, end, box, changed) ||
        !SdlLayerCache::StillCovered(layer, covers_))
        return false;
    std::vector<SDL_Rect> reliesOn;
    const SDL_Rect bounds =
        SdlLayerCache::Uncovered(layerBounds(list, begin, end, box), covers_, reliesOn);
    if (!SDL_RectEquals(&bounds, &layer.bounds)) return false;
    const Letterbox at = box.movedTo(bounds.x, bounds.y);
    // Grown over the copies it would cut, looked for only near it: the console's frame, far
    // from its side panel, is not decoded again for an icon gone from the panel.
    changed.x -= bounds.x;
    changed.y -= bounds.y;
    std::optional<SDL_Rect> area = changed;
    for (SDL_Rect near = changed; area && area->w > 0 && area->h > 0;) {
        area = layers_.updateArea(layer, changed, uncutCopies(list, begin, end, at, &near));
        if (!area || SDL_RectEquals(&*area, &near)) break;
        near = *area;
    }
    if (!area) return false;
    if (area->w <= 0 || area->h <= 0) return true;  // the change does not show in it
    if (!layers_.beginPart(layer, *area)) return false;
    drawLayerPart(list, begin, end, at, *area);
    letGoOfPicturesOnlyIn(list, begin, end, at, {});
    const bool updated = layers_.endUpdate(layer);
    log::debug("layer ", layer.id, " (run ", layer.run, ") ",
               updated ? "drawn again in " : "to be kept anew, not drawn again in ", area->w, "x",
               area->h, " at ", area->x, ",", area->y);
    return updated;
}

// The commands of a run that may touch a part of the layer's picture (`box` is the layer's).
void SdlDrawer::drawLayerPart(const DrawList& list, size_t begin, size_t end, const Letterbox& box,
                              const SDL_Rect& part) {
    drawingLayer_ = true;
    for (size_t i = begin; i < end; ++i) {
        const SDL_Rect touched = layerBounds(list, i, i + 1, box);
        if (SDL_HasIntersection(&touched, &part)) drawCommand(list, list.commands[i], box);
    }
    drawingLayer_ = false;
}

SDL_Rect SdlDrawer::largestQuad(const DrawList& list, size_t begin, size_t end,
                                const Letterbox& box) {
    SDL_Rect largest{};
    for (size_t i = begin; i < end; ++i) {
        if (list.commands[i].kind != DrawCommand::Kind::Quad) continue;
        const SDL_Rect r = layerBounds(list, i, i + 1, box);
        if (static_cast<long>(r.w) * r.h > static_cast<long>(largest.w) * largest.h) largest = r;
    }
    return largest;
}

// The copies of a run that would not come out the same if a part's edge cut them: those the
// renderer scales, turns or draws as triangles, other than opaque pictures drawn untinted.
// (Cut, such a copy is scaled whole into a picture of its own and then blended, which rounds
// otherwise than blending it as it is scaled.)
std::vector<SDL_Rect> SdlDrawer::uncutCopies(const DrawList& list, size_t begin, size_t end,
                                             const Letterbox& box, const SDL_Rect* near) {
    std::vector<SDL_Rect> uncut;
    for (size_t i = begin; i < end; ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawCommand::Kind::Quad) continue;
        const SDL_Rect touched = layerBounds(list, i, i + 1, box);
        if (near && !SDL_HasIntersection(&touched, near)) continue;
        const DrawQuad& q = list.quads[c.index];
        const SDL_Color color = toSdl(q.color);
        if (color.a == 0) continue;
        Vec2 corners[4];
        for (int k = 0; k < 4; ++k)
            corners[k] = box.toOutput(q.corners[k]);
        const std::optional<QuadCopy> copy = QuadCopy::fit(corners);
        if (copy && q.texture < 0) continue;  // a fill
        if (!copy || !list.textures || q.texture < 0 ||
            static_cast<size_t>(q.texture) >= list.textures->size()) {
            if (!copy) uncut.push_back(touched);
            continue;
        }
        const SDL_Rect src = snapped(q.source);
        const bool asItIs = copy->quarterTurns == 0 && !copy->flipHorizontal &&
                            static_cast<int>(copy->dest.w) == src.w &&
                            static_cast<int>(copy->dest.h) == src.h;
        if (asItIs) continue;
        const SdlTextureCache::Texture* t =
            textures_.get(q.texture, (*list.textures)[static_cast<size_t>(q.texture)]);
        const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
        if (t && white && SdlTextureCache::opaque(*t, src)) continue;
        uncut.push_back(touched);
    }
    return uncut;
}

// The pictures that nothing but a layer being kept draws (the console's frame and plate) are
// given back once it is drawn where it draws them (none of the parts left to draw, in the
// layer's picture, touched by a command that draws them), until it must be drawn again.
void SdlDrawer::letGoOfPicturesOnlyIn(const DrawList& list, size_t begin, size_t end,
                                      const Letterbox& box,
                                      const std::vector<SDL_Rect>& partsLeft) {
    auto textureOf = [&](size_t k) {
        const DrawCommand& c = list.commands[k];
        return c.kind == DrawCommand::Kind::Quad ? list.quads[c.index].texture : -1;
    };
    std::vector<int> drawn;
    for (size_t i = begin; i < end; ++i) {
        const int texture = textureOf(i);
        if (texture >= 0 && textures_.loaded(texture) &&
            std::find(drawn.begin(), drawn.end(), texture) == drawn.end())
            drawn.push_back(texture);
    }
    auto stillDrawn = [&](int texture) {
        for (size_t k = 0; k < list.commands.size(); ++k) {
            if (textureOf(k) != texture) continue;
            if (k < begin || k >= end) return true;
            const SDL_Rect touched = layerBounds(list, k, k + 1, box);
            for (const SDL_Rect& part : partsLeft)
                if (SDL_HasIntersection(&touched, &part)) return true;
        }
        return false;
    };
    for (int texture : drawn)
        if (!stillDrawn(texture)) textures_.letGo(texture);
}

void SdlDrawer::drawQuad(const DrawList& list, const DrawQuad& q, const Letterbox& box) {
    SDL_Color color = toSdl(q.color);
    if (color.a == 0) return;
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = box.toOutput(q.corners[i]);
    std::optional<QuadCopy> copy = QuadCopy::fit(corners);
    if (q.texture < 0) {
        if (copy)
            fillRect(copy->dest, color);
        else
            drawTriangles(nullptr, corners, {}, color);
        return;
    }
    if (!list.textures || static_cast<size_t>(q.texture) >= list.textures->size()) return;
    const SdlTextureCache::Texture* t =
        textures_.get(q.texture, (*list.textures)[static_cast<size_t>(q.texture)]);
    if (!t) return;
    if (copy) {
        drawCopy(*t, q.source, *copy, color);
        return;
    }
    float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
    Rect uv{q.source.x / tw, q.source.y / th, q.source.w / tw, q.source.h / th};
    drawTriangles(t->texture, corners, uv, color);
}

void SdlDrawer::fillRect(const Rect& r, SDL_Color color) {
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_FRect f{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &f);
}

void SdlDrawer::drawCopy(const SdlTextureCache::Texture& t, const Rect& source,
                         const QuadCopy& copy, SDL_Color color) {
    // A copy takes whole texels: a scrolled source moves by whole texels, as pixel art
    // does. (Triangles are no way around it: the software renderer turns an upright pair
    // of triangles back into a copy, and mirrors some of them wrongly.)
    SDL_Rect src = snapped(source);
    if (src.w <= 0 || src.h <= 0) return;
    bool solid = color.a == 255 && SdlTextureCache::opaque(t, src);
    bool turned = copy.quarterTurns != 0 || copy.flipHorizontal;
    SDL_Texture* texture = t.texture;
    SDL_FRect dst{copy.dest.x, copy.dest.y, copy.dest.w, copy.dest.h};
    if (turned && textures_.keepsTurnedParts()) {
        // Turned once and kept: the renderer would turn it again on every frame.
        texture = textures_.turnedPart(t, src, copy.quarterTurns, copy.flipHorizontal);
        if (!texture) return;
        bool side = copy.quarterTurns % 2 != 0;
        src = {0, 0, side ? src.h : src.w, side ? src.w : src.h};
        dst = {copy.bounds.x, copy.bounds.y, copy.bounds.w, copy.bounds.h};
        turned = false;
    } else if (!turned && !drawingLayer_ && textures_.keepsTurnedParts() &&
               worthScalingInStrips(src, dst) &&
               drawScaledInStrips(t, src, snapped(copy.dest), color, solid)) {
        return;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (turned) {
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, copy.angleDegrees(), nullptr,
                          copy.flipHorizontal ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    } else {
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    }
}

// Only the part of a scaled copy inside the window (and its clip) is made, a few rows at a
// time: the menu's field, drawn well past the window's edges, holds no scaled copy of itself.
// False where nothing could be drawn so: the renderer scales it then.
bool SdlDrawer::drawScaledInStrips(const SdlTextureCache::Texture& t, const SDL_Rect& src,
                                   const SDL_Rect& dst, SDL_Color color, bool solid) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_Rect bounds{0, 0, outW, outH}, visible{};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{}, window = bounds;
        SDL_RenderGetClipRect(renderer_, &clip);
        SDL_IntersectRect(&window, &clip, &bounds);
    }
    if (!SDL_IntersectRect(&dst, &bounds, &visible)) return true;  // nothing of it shows
    SDL_Texture* strip = textures_.strip(visible.w);
    if (!strip) return false;
    SDL_SetTextureColorMod(strip, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(strip, color.a);
    SDL_SetTextureBlendMode(strip, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (int y = visible.y; y < visible.y + visible.h; y += SdlTextureCache::kStripRows) {
        const int rows = std::min(SdlTextureCache::kStripRows, visible.y + visible.h - y);
        const SDL_Rect area{visible.x - dst.x, y - dst.y, visible.w, rows};
        if (!textures_.scalePartInto(t, src, dst.w, dst.h, area, strip)) {
            if (y == visible.y) return false;
            log::error("a scaled picture could not be drawn whole: ", SDL_GetError());
            return true;
        }
        const SDL_Rect from{0, 0, visible.w, rows}, to{visible.x, y, visible.w, rows};
        SDL_RenderCopy(renderer_, strip, &from, &to);
    }
    return true;
}

void SdlDrawer::drawTriangles(SDL_Texture* texture, const Vec2 corners[4], const Rect& uv,
                              SDL_Color color) {
    const SDL_FPoint texCoords[4] = {
        {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {{corners[i].x, corners[i].y}, color, texCoords[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // The vertices carry the tint; the texture's own must not add to it.
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
}

void SdlDrawer::drawText(const DrawText& t, const Letterbox& box) {
    SDL_Color color = toSdl(t.color);
    if (color.a == 0) return;
    // Rendered at the size it has in the window, so that it is sharp at any scale.
    int size = static_cast<int>(std::lround(t.pixelHeight * box.scale()));
    const SdlTextRenderer::Block* b = texts_.render(t.text, t.font, size, t.align);
    if (!b) return;
    Vec2 anchor = box.toOutput(t.anchor);
    float w = static_cast<float>(b->width), h = static_cast<float>(b->height);
    float x = t.align < 0 ? anchor.x : t.align > 0 ? anchor.x - w : anchor.x - w / 2;
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(anchor.y - h / 2)),
                 b->width, b->height};
    SDL_SetTextureColorMod(b->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(b->texture, color.a);
    SDL_RenderCopy(renderer_, b->texture, nullptr, &dst);
}

}  // namespace engine
