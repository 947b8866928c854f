/*
 * Hands creation of the desktop platform, with its options and error, to SdlWindowPlatform.
 */
#include "engine/backend/sdl/SdlPlatform.h"

#include "engine/backend/sdl/SdlWindowPlatform.h"

namespace engine {

std::unique_ptr<Platform> createSdlPlatform(const SdlOptions& options, std::string& error) {
    return SdlWindowPlatform::create(options, error);
}

}  // namespace engine
