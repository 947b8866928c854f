#include "engine/backend/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() { clear(); }

void SdlTextureCache::clear() {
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

SdlTextureCache::Texture SdlTextureCache::load(const std::string& name) const {
    if (!resources_) {
        log::error("picture \"", name, "\" cannot be loaded: no resources are set");
        return {};
    }
    std::optional<Image> image = resources_->loadImage(name);  // logs what went wrong
    if (!image || image->width() <= 0 || image->height() <= 0) return {};
    // The pixels are bytes R, G, B, A in memory, rows from the top.
    auto* pixels = const_cast<Color32*>(image->pixelsTopDown().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image->width(), image->height(), 32,
                                                              image->width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        log::error("picture \"", name, "\" cannot be made a texture: ", SDL_GetError());
        return {};
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, image->width(), image->height()};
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

}  // namespace engine
