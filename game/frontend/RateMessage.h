#pragma once
// The rate prompt. Yes marks the game as rated, closes the prompt and opens the game's
// page in the store (the store app on a phone, the store's web site where there is none);
// No, and the back key, only close it.

#include <string>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class RateMessage : public engine::Component {
public:
    engine::Ref<engine::Object> RateMessageObject;  // the prompt's panel
    std::string storeApp, storeWeb;                 // the game's store pages (GameLinks)

    void PushYesButton();
    void PushNoButton();

    void onFrame() override;
};

}  // namespace game
