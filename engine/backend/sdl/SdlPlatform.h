#pragma once
// The desktop platform on SDL2: a window, drawing, sound, keyboard, mouse, touch and pads.

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Platform.h"

namespace engine {

struct SdlOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::optional<std::string> renderer;  // "software", "accelerated" or an SDL driver name
    std::optional<std::string> language;  // overrides the system's
    std::string title = "Brickfire";
    // A window narrower than this (width / height) letterboxes a picture of this shape.
    double minAspect = 0;
    // Where pictures and sounds come from. Left null, those of the world that is polled.
    const Resources* resources = nullptr;
};

// Nothing, with `error` set, when no window can be opened (no display, for instance).
std::unique_ptr<Platform> createSdlPlatform(const SdlOptions& options, std::string& error);

}  // namespace engine
