/*
 * Clears the input on every poll and runs until the device asks to quit; a screenshot only logs an
 * error and fails.
 */
#include "engine/backend/headless/HeadlessPlatform.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace engine {

bool HeadlessPlatform::poll(InputFrame& input, World&) {
    input = InputFrame{};
    return !device_.quitRequested;
}

bool HeadlessPlatform::saveScreenshot(const std::string& path) {
    log::error("no screenshot of \"", path, "\": there is no window when running headless");
    return false;
}

}  // namespace engine
