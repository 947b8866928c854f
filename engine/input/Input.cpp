#include "engine/input/Input.h"

namespace engine {

void Input::setFrame(InputFrame frame) {
    previousButtons_ = reset_ ? 0u : current_.buttons;
    current_ = std::move(frame);
    reset_ = false;
}

float Input::axis(std::string_view name) const {
    if (reset_) return 0.f;
    if (name == "Horizontal") return current_.horizontal;
    if (name == "Vertical") return current_.vertical;
    return 0.f;
}

}  // namespace engine
