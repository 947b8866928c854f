#pragma once
// A 1280 x 720 window with a renderer of the given name ("software", or a driver's name such
// as "opengl") and the SDL drawer on it, made once per name and kept for the whole run, for
// the drawing benchmarks. Needs a display (xvfb-run -a).

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureCache.h"

namespace bench {

struct DrawWindow {
    static constexpr int kWidth = 1280, kHeight = 720;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::SdlTextureCache> textures;
    std::unique_ptr<engine::SdlTextRenderer> texts;
    std::unique_ptr<engine::SdlDrawer> drawer;
    engine::Letterbox box;

    explicit DrawWindow(const std::string& name) {
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0);
        if (!window) return;
        if (name == "software") {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        } else {
            for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
                SDL_RendererInfo info;
                if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name)
                    renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED);
            }
        }
        if (!renderer) return;
        textures = std::make_unique<engine::SdlTextureCache>(renderer);
        texts = std::make_unique<engine::SdlTextRenderer>(renderer, engine::FontFinder::standard());
        drawer = std::make_unique<engine::SdlDrawer>(renderer, *textures, *texts);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        box = engine::Letterbox(kWidth, kHeight, w, h);
    }

    // The window of that renderer; null if there is none here.
    static DrawWindow* get(const std::string& name) {
        static std::map<std::string, std::unique_ptr<DrawWindow>> windows;
        auto& w = windows[name];
        if (!w) w = std::make_unique<DrawWindow>(name);
        return w->drawer ? w.get() : nullptr;
    }
};

}  // namespace bench
