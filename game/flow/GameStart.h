#pragma once
// Opens the level screen. With a level chosen: the level number between two curtains that
// close and open again, the start tune, the menu and pause buttons held off for two
// seconds, then play starts by activating `Scripts`. With no level chosen the screen is
// the level chooser and nothing of play starts.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class GameStart : public engine::Component {
public:
    engine::Ref<engine::Object> StartLevel;  // the banner with the level number and curtains
    engine::Ref<engine::Object> menuBackground;
    engine::Ref<engine::Object> menuChangeLevel;
    engine::Ref<engine::UiButton> menuButton;
    engine::Ref<engine::UiButton> pauseButton;
    engine::Ref<engine::UiButton> Fire;
    engine::Ref<engine::UiButton> FireTILLENDOFTIMES;
    engine::Ref<engine::UiText> currLevel;  // the banner's text
    engine::Ref<engine::Object> Scripts;    // the play components, inactive until play starts
    engine::Ref<engine::AudioSource> GameStartSound;
    engine::Ref<engine::Object> ScriptStartCartridgeMove;
    engine::Ref<engine::Object> Fst, Snd, Trd;  // shown for worlds "1", "2" and "3"
    engine::Ref<engine::Object> Upper, Bottom;  // the curtains, scaled vertically
    engine::Ref<engine::Object> ButtonsForPeople;
    float sY = 0;    // the curtains' vertical scale
    bool y = false;  // the curtains are closing
    bool s = false;  // the curtains hold

    void onStart() override;
    void onPhysicsStep() override;

    engine::Routine StartScreen();
    engine::Routine WaitNDStartLevel();

private:
    void OpenLevel();
    void OpenChooser();
};

}  // namespace game
