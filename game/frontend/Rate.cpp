/*
 * Drives the star panel by raising integer counters in its animator. A star tap runs through
 * RateClicked, NoThanks and HideRateMenu in turn, while the back key calls HideRateMenu directly
 * and so leaves the alreadyRated mark untouched.
 */
#include "game/frontend/Rate.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/frontend/PreferenceKeys.h"

namespace game {

void Rate::Play(const char* clip) {
    if (engine::Animator* a = animation.get()) a->setInt(clip, a->getInt(clip) + 1);
}

void Rate::ShowRateMenu(int) {
    Play(kArrival);
}

void Rate::HideRateMenu() {
    world().prefs().save();
    Play(kDeparting);
}

void Rate::RateClicked(int id) {
    // Keeps the loop inside stars: with five stars, id 7 lights five and id -1 none.
    int lit = std::clamp(id, 0, static_cast<int>(stars.size()));
    for (int i = 0; i < lit; ++i)
        if (engine::Object* star = stars[static_cast<size_t>(i)].get()) star->setActive(true);
    // The store's page in the interface language the panel was written for.
    if (id >= kStarsThatOpenTheStore && !storeWeb.empty())
        world().device().openUrl(storeWeb + "&hl=ru");
    NoThanks();
}

void Rate::NoThanks() {
    world().prefs().setInt(prefs::kAlreadyRated, 1);
    world().prefs().save();
    HideRateMenu();
}

void Rate::onFrame() {
    if (world().input().pressed(engine::Button::Back)) HideRateMenu();
}

}  // namespace game
