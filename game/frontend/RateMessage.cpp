/*
 * Answers the rate prompt. Yes stores the rated mark, closes the panel by way of PushNoButton,
 * then picks the page to open; the back key ends in PushNoButton too.
 */
#include "game/frontend/RateMessage.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/world/World.h"
#include "game/frontend/RateMessageControl.h"

namespace game {

void RateMessage::PushYesButton() {
    // The mark does not wait for the page: with an empty address the game still counts as rated.
    RateMessageControl::SetRatedStatus(world().prefs());
    PushNoButton();
    engine::Device& device = world().device();
    const std::string& page = device.hasStoreApp() ? storeApp : storeWeb;
    if (page.empty())
        engine::log::warn("the game's store page has no address to open");
    else
        device.openUrl(page);
}

void RateMessage::PushNoButton() {
    if (engine::Object* prompt = RateMessageObject.get()) prompt->setActive(false);
}

void RateMessage::onFrame() {
    if (world().input().pressed(engine::Button::Back)) PushNoButton();
}

}  // namespace game
