#pragma once
// The level screen's in-game menu. The menu button pauses the game and opens the list of
// entries: resume, replay the level (after a question), the level chooser, another world,
// the sound, vibration and big-button switches, and the way out to the main menu (after a
// question). The back key leads straight to that last question; losing the app's focus
// pauses and mutes a level in play. The big-button switch moves the console, the camera,
// the side panel and the fire buttons between the standard and the big layout.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "game/display/ButtonLayoutSwitch.h"

namespace engine {
class SpriteRenderer;
class UiButton;
class UiText;
struct Sprite;
}  // namespace engine

namespace game {

class Pause;
class Joystick;

class MenuNavigate : public engine::Component, public ButtonLayoutSwitch {
public:
    engine::Ref<engine::Object> menuBackground;      // the menu counts as open while it is active
    engine::Ref<engine::Object> menuUI;              // the list of entries
    engine::Ref<engine::Object> menuAreUSure;        // the exit-to-menu question
    engine::Ref<engine::Object> menuPlayLevelAgain;  // the replay question
    engine::Ref<engine::Object> menuChangeLevel;     // the level chooser
    engine::Ref<engine::Object> ButtonsForPeople;    // shown with the level chooser
    engine::Ref<engine::Object> menuADS;             // the continue offer: only read here
    engine::Ref<engine::Object> Loading;             // the loading picture: only read here
    engine::Ref<engine::UiButton> PauseButton, MenuButton, Continue;
    engine::Ref<engine::UiButton> Fire, FireTILLENDOFTIMES;
    engine::Ref<Pause> scriptPause;
    engine::Ref<Joystick> scriptJoystick;  // found by its tag "Joystick" when missing
    engine::Ref<engine::UiText> TextSound, TextVibro, TextButtons;
    engine::Ref<engine::SpriteRenderer> ConsoleScreen;  // the bezel around the field
    const engine::Sprite* ConsoleScreenBig = nullptr;
    const engine::Sprite* ConsoleScreenStandart = nullptr;
    bool bigButtOn = false;  // the big layout is in place; the scene starts standard

    // What the big-button switch moves (world units; a UI element in its canvas's units).
    engine::Ref<engine::Object> canvas, mainCameraLook, interfacePos, scoreScreen;
    engine::Ref<engine::Object> gameOverScreen, gameoverSprite, pauseSprite, recordScreen;
    engine::Ref<engine::Object> gameStart, FireButton1, FireButton2;

    // After each switch of the layout: true for the big one.
    engine::Event<bool> OnButtonsLayout;

    void onLateFrame() override;  // the back key, after every other frame step
    void onFocus(bool hasFocus) override;
    void onAppPause(bool paused) override;

    void MenuClicked();
    void ButtonContinue();
    void PlayAgainThisLevel();
    void PlayAgainThisLevelYesButton();
    void closeGame();
    void AreUSureYes();
    void AreUSureNo();
    void ChangeLevel();
    void ChangeCartridge();
    void ChooseBtn_forPeople();
    void SoundToogle();
    void VibroToogle();
    void bigButtons() override;
    void SwitchBSMenuButton();
    void MenuBtnClicked();
    void MenuBtnUnClicked();
    void UpgradeADS();
    void ChangeView() {}

    // The big-button switch's offsets, for the switch to big; back is the opposite.
    struct Offset {
        engine::Ref<engine::Object> MenuNavigate::*object;
        engine::Vec2 toBig;
    };
    static const Offset kBigOffsets[11];
    static constexpr engine::Vec2 kFireButton1Shrink{0, 200};

private:
    void FocusChanged();
    void SwitchLayout(bool toBig);
    void SetPlayButtons(bool interactable);  // the pause and both fire buttons
    void ResetGameForNewStart();             // steps 2 to 6 of the replay
    Joystick* Stick();
    void ShowMenuPressed(bool shown);

    bool questionOverChooser_ = false;  // the back key asked the exit question over the chooser
};

}  // namespace game
