#include "engine/backend/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/QuadCopy.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureCache.h"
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

// A large part drawn scaled, at whole pixels: scaled once, it is copied pixel for pixel
// after, with the same result.
bool worthScalingOnce(const SDL_Rect& src, const SDL_FRect& dst) {
    constexpr float kLargeArea = 256.f * 256.f;
    auto whole = [](float v) { return v == std::floor(v); };
    return whole(dst.x) && whole(dst.y) && whole(dst.w) && whole(dst.h) &&
           dst.w * dst.h >= kLargeArea &&
           (static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h);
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
    if (bars) SDL_RenderSetClipRect(renderer_, &picture);
    for (const DrawCommand& c : list.commands) {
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
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
    textures_.endDraw();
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
    } else if (!turned && textures_.keepsTurnedParts() && worthScalingOnce(src, dst)) {
        // Scaled once and kept: the renderer would scale it again on every frame.
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        if (SDL_Texture* scaled = textures_.scaledPart(t, src, w, h)) {
            texture = scaled;
            src = {0, 0, w, h};
        }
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
