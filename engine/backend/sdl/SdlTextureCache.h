#pragma once
// The pictures quads draw from, loaded by name from the resources (name + ".png") the
// first time a quad uses them. Pixel art is scaled with nearest filtering, so it stays
// crisp. A missing picture is logged once and its quads are left out.

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Resources;

class SdlTextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Where pictures come from; a new source drops every texture loaded so far.
    void setResources(const Resources* resources);
    const Resources* resources() const { return resources_; }

    // The texture of a draw list's texture number and name; null if it cannot be loaded.
    const Texture* get(int id, const std::string& name);
    size_t loadedCount() const { return byName_.size(); }

private:
    Texture load(const std::string& name) const;
    void clear();

    SDL_Renderer* renderer_;
    const Resources* resources_ = nullptr;
    std::unordered_map<std::string, Texture> byName_;  // a failed load is kept, empty
    // The draw list's numbering, remembered with the name it stood for.
    std::vector<std::pair<std::string, const Texture*>> byId_;
};

}  // namespace engine
