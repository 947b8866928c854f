#pragma once
// Which SDL renderer draws the game. A real graphics chip gets the accelerated renderer;
// a machine without one (a server, a virtual display) gets the software renderer drawing
// straight into the window's framebuffer, which there costs far less time and memory
// than an accelerated renderer emulated on the CPU. A name given by the player wins.

#include <SDL.h>

#include <optional>
#include <string>

namespace engine {

class SdlRendererChoice {
public:
    // `name`: "software", "accelerated", an SDL render driver's name, or nothing to
    // choose by the machine. Null, with `error` set, if no renderer can be made.
    static SDL_Renderer* create(SDL_Window* window, const std::optional<std::string>& name,
                                std::string& error);

    // The render drivers SDL offers here, for messages: "opengl, opengles2, software".
    static std::string driverNames();

private:
    static SDL_Renderer* software(SDL_Window* window);
    static SDL_Renderer* accelerated(SDL_Window* window, int driver);
    static bool machineHasGpu();
    static bool emulatedOnCpu(SDL_Renderer* renderer);
};

}  // namespace engine
