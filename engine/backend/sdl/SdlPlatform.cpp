#include "engine/backend/sdl/SdlPlatform.h"

namespace engine {

std::unique_ptr<Platform> createSdlPlatform(const SdlOptions&, std::string& error) {
    error = "the window backend is not built yet; run with --headless";
    return nullptr;
}

}  // namespace engine
