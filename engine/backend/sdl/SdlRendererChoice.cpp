/*
 * Makes the renderer for a window, either the one asked for by name or one found by testing the
 * machine. With no name, create() looks at the system first, then tries an accelerated renderer
 * and asks its OpenGL driver what it runs on, and takes the software renderer when either test
 * fails. A named choice skips these tests, and if it cannot be made the caller gets null and an
 * error, not another renderer.
 */
#include "engine/backend/sdl/SdlRendererChoice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

std::string SdlRendererChoice::driverNames() {
    std::string names;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
        if (!names.empty()) names += ", ";
        names += info.name;
    }
    return names;
}

SDL_Renderer* SdlRendererChoice::software(SDL_Window* window) {
    // Drawn into the window system's own framebuffer, not one emulated through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
}

SDL_Renderer* SdlRendererChoice::accelerated(SDL_Window* window, int driver) {
    return SDL_CreateRenderer(window, driver, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

bool SdlRendererChoice::machineHasGpu() {
#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32) || defined(__EMSCRIPTEN__)
    // In a browser the picture goes through WebGL whatever draws it, and a browser
    // without a graphics chip still draws WebGL faster than the software renderer's
    // pictures can be copied to the page.
    return true;
#else
    // Any value but "0" counts as a wish for software OpenGL: "1" ends the test here with false,
    // while "0" is treated like an unset variable.
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        soft && std::strcmp(soft, "0") != 0)
        return false;
    std::error_code ec;
    // With `ec` given, a missing /dev/dri yields an empty range instead of an exception, and the
    // test goes on to the next device file.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
#endif
}

bool SdlRendererChoice::emulatedOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Six letters are compared so that "opengl", "opengles" and "opengles2" all match. For another
    // driver, or when the chip's name cannot be had, the answer is false and create() keeps the
    // renderer.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    // The renderer's context is current: ask the driver what it runs on.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* chip = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!chip) return false;
    std::string name(reinterpret_cast<const char*>(chip));
    log::debug("OpenGL renders on \"", name, "\"");
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

SDL_Renderer* SdlRendererChoice::create(SDL_Window* window, const std::optional<std::string>& name,
                                        std::string& error) {
    SDL_Renderer* renderer = nullptr;
    if (!name) {
        if (machineHasGpu()) {
            renderer = accelerated(window, -1);
            if (renderer && emulatedOnCpu(renderer)) {
                log::info(
                    "the graphics chip is emulated on the CPU: drawing with the software renderer");
                // SDL allows one renderer per window, so the trial one must be destroyed before
                // the software renderer can be made.
                SDL_DestroyRenderer(renderer);
                renderer = nullptr;
            }
        }
        // Reached without a chip, with an emulated one, or when the accelerated renderer could not
        // be made.
        if (!renderer) renderer = software(window);
    } else if (*name == "software") {
        renderer = software(window);
    } else if (*name == "accelerated") {
        renderer = accelerated(window, -1);
    } else {
        int driver = -1;
        // The search ends at the first match; a driver whose info cannot be read is passed over.
        for (int i = 0; i < SDL_GetNumRenderDrivers() && driver < 0; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && *name == info.name) driver = i;
        }
        if (driver < 0) {
            error = "unknown renderer \"" + *name +
                    "\"; choose software, accelerated or one of: " + driverNames();
            return nullptr;
        }
        renderer = accelerated(window, driver);
    }
    if (!renderer) error = std::string("no renderer can draw in the window: ") + SDL_GetError();
    return renderer;
}

}  // namespace engine
