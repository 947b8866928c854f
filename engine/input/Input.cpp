#include "engine/input/Input.h"

namespace engine {

void Input::setFrame(InputFrame frame) {
    // A key held through a reset is still the same press: it is not pressed again.
    previousButtons_ = current_.buttons;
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
