#pragma once
// The splash screen: lets the app run on in the background, takes the language of the
// texts from the device (or --lang), shows the Russian-language picture on Russian,
// Ukrainian and Belarusian devices and the English-language one elsewhere, and opens the
// main menu three seconds later. The language is set before any text of the menus is
// looked up.

#include <string>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class SplashLoad : public engine::Component {
public:
    static constexpr float kShown = 3.f;  // seconds

    engine::Ref<engine::Object> EngSplash;
    engine::Ref<engine::Object> RuSplash;

    void onCreate() override;

    // Russian, Ukrainian and Belarusian devices show the Russian-language picture.
    static bool ReadsRussianSplash(const std::string& code);

private:
    engine::Routine WaitAndOpenMenu();
};

}  // namespace game
