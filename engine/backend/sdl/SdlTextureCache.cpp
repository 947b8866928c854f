#include "engine/backend/sdl/SdlTextureCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {

// A picture held as R, G, B, A bytes, rows from the top, as a texture.
SDL_Texture* makeTexture(SDL_Renderer* renderer, const Color32* pixels, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlTextureCache::~SdlTextureCache() {
    clear();
}

void SdlTextureCache::clear() {
    for (auto& [key, t] : turned_)
        SDL_DestroyTexture(t);
    turned_.clear();
    for (auto& [key, s] : scaled_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    scaled_.clear();
    for (auto& [name, t] : byName_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    byName_.clear();
    byId_.clear();
}

void SdlTextureCache::setResources(const Resources* resources) {
    if (resources == resources_) return;
    clear();
    resources_ = resources;
}

SdlTextureCache::Texture SdlTextureCache::load(const std::string& name) {
    if (!resources_) {
        log::error("picture \"", name, "\" cannot be loaded: no resources are set");
        return {};
    }
    std::optional<Image> image = resources_->loadImage(name);  // logs what went wrong
    if (!image || image->width() <= 0 || image->height() <= 0) return {};
    const std::vector<Color32>& pixels = image->pixelsTopDown();
    SDL_Texture* texture = makeTexture(renderer_, pixels.data(), image->width(), image->height());
    if (!texture) {
        log::error("picture \"", name, "\" cannot be made a texture: ", SDL_GetError());
        return {};
    }
    Texture t{texture, image->width(), image->height(), false, {}, {}};
    t.allOpaque = std::all_of(pixels.begin(), pixels.end(), [](Color32 c) { return c.a == 255; });
    if (!t.allOpaque || software_) t.pixels = pixels;
    return t;
}

const SdlTextureCache::Texture* SdlTextureCache::get(int id, const std::string& name) {
    if (id < 0) return nullptr;
    auto index = static_cast<size_t>(id);
    if (index < byId_.size() && byId_[index].second && byId_[index].first == name) {
        const Texture* known = byId_[index].second;
        return known->texture ? known : nullptr;
    }
    auto it = byName_.find(name);
    if (it == byName_.end()) it = byName_.emplace(name, load(name)).first;
    if (index >= byId_.size()) byId_.resize(index + 1);
    byId_[index] = {name, &it->second};
    return it->second.texture ? &it->second : nullptr;
}

bool SdlTextureCache::opaque(const Texture& t, const SDL_Rect& part) {
    if (t.allOpaque) return true;
    int x0 = std::max(part.x, 0), y0 = std::max(part.y, 0);
    int x1 = std::min(part.x + part.w, t.width), y1 = std::min(part.y + part.h, t.height);
    if (x0 >= x1 || y0 >= y1 || t.pixels.empty()) return false;
    uint64_t key = static_cast<uint64_t>(x0) | static_cast<uint64_t>(y0) << 16 |
                   static_cast<uint64_t>(x1) << 32 | static_cast<uint64_t>(y1) << 48;
    auto it = t.opaqueParts.find(key);
    if (it != t.opaqueParts.end()) return it->second;
    bool all = true;
    for (int y = y0; y < y1 && all; ++y) {
        const Color32* row = t.pixels.data() + static_cast<ptrdiff_t>(y) * t.width;
        all = std::all_of(row + x0, row + x1, [](Color32 c) { return c.a == 255; });
    }
    t.opaqueParts.emplace(key, all);
    return all;
}

SDL_Texture* SdlTextureCache::turnedPart(const Texture& t, const SDL_Rect& part, int quarterTurns,
                                         bool mirrored) {
    auto key =
        std::make_tuple(&t, part.x, part.y, part.w, part.h, quarterTurns * 2 + (mirrored ? 1 : 0));
    auto it = turned_.find(key);
    if (it != turned_.end()) return it->second;
    SDL_Texture*& made = turned_[key];
    if (t.pixels.empty() || part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0 ||
        part.x + part.w > t.width || part.y + part.h > t.height)
        return made = nullptr;
    bool side = quarterTurns % 2 != 0;
    int w = side ? part.h : part.w, h = side ? part.w : part.h;
    std::vector<Color32> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int sy = 0; sy < part.h; ++sy) {
        for (int sx = 0; sx < part.w; ++sx) {
            int x = mirrored ? part.w - 1 - sx : sx, y = sy;  // mirrored first, then turned
            for (int k = 0; k < quarterTurns; ++k) {
                int height = k % 2 == 0 ? part.h : part.w;
                int turnedX = height - 1 - y, turnedY = x;  // a clockwise quarter turn
                x = turnedX;
                y = turnedY;
            }
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                t.pixels[static_cast<size_t>(part.y + sy) * static_cast<size_t>(t.width) +
                         static_cast<size_t>(part.x + sx)];
        }
    }
    return made = makeTexture(renderer_, out.data(), w, h);
}

SDL_Texture* SdlTextureCache::scaledPart(const Texture& t, const SDL_Rect& part, int width,
                                         int height) {
    auto key = std::make_tuple(&t, part.x, part.y, part.w, part.h, width, height);
    auto it = scaled_.find(key);
    if (it != scaled_.end()) {
        it->second.lastDrawn = draws_;
        return it->second.texture;
    }
    Scaled& made = scaled_[key];
    made.lastDrawn = draws_;
    if (width <= 0 || height <= 0) return nullptr;
    made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height);
    if (!made.texture) return nullptr;
    // Scaled by the renderer as a direct copy would be, pixels and alpha as they are.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture, 255);
    SDL_Rect whole{0, 0, width, height};
    bool drawn = SDL_SetRenderTarget(renderer_, made.texture) == 0 &&
                 SDL_RenderCopy(renderer_, t.texture, &part, &whole) == 0;
    SDL_SetRenderTarget(renderer_, before);
    if (!drawn) {
        SDL_DestroyTexture(made.texture);
        made.texture = nullptr;
        return nullptr;
    }
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
    return made.texture;
}

void SdlTextureCache::endDraw() {
    constexpr uint64_t kKeptFor = 30;  // pictures
    ++draws_;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (draws_ - it->second.lastDrawn > kKeptFor) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
