#pragma once
// Small helpers of the components that fill a screen's texts by code.

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class UiText;
}

namespace game {

// `text` on the element, if the scene set it.
void ShowText(const engine::Ref<engine::UiText>& element, const std::string& text);

// A switch's caption with its state: L(captionKey) + ": " + L("On" or "Off").
std::string SwitchText(const char* captionKey, bool on);

}  // namespace game
