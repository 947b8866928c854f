#pragma once
// The texts of the level screen's in-game menu, filled when the screen is created; the
// scene sets the references, and one it leaves empty is skipped. The switches show the
// stored state (sound, vibration, big buttons), and creating the menu also applies two of
// the stored settings: the sound's master volume, and the big buttons, which are stored as
// on unless they were turned off.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class UiText;
}

namespace game {

class GameLocalisation : public engine::Component {
public:
    engine::Ref<engine::UiText> Sound;      // "Sound: On" / "Sound: Off"
    engine::Ref<engine::UiText> Vibro;      // "Vibration: On" / "Vibration: Off"
    engine::Ref<engine::UiText> currWorld;  // the world's title; kept for a world not 1-5
    engine::Ref<engine::UiText> Menu;       // the menu's title
    engine::Ref<engine::UiText> Continue;   // the entries
    engine::Ref<engine::UiText> PlayAgain;
    engine::Ref<engine::UiText> SelectLevel;
    engine::Ref<engine::UiText> CloseGame;
    engine::Ref<engine::UiText> changeWorld;
    engine::Ref<engine::UiText> AreUSure;  // the exit-to-menu question
    engine::Ref<engine::UiText> Yes;       // its answers
    engine::Ref<engine::UiText> No;
    engine::Ref<engine::UiText> PlayAgainSure;  // the replay question
    engine::Ref<engine::UiText> YesPlayAgain;   // its answers
    engine::Ref<engine::UiText> NoPlayAgain;
    engine::Ref<engine::UiText> bigButtons;  // "Big buttons: On" / "Big buttons: Off"

    void onCreate() override;

private:
    void ShowSound();
    void ShowWorldTitle();
    void ShowBigButtons();
};

}  // namespace game
