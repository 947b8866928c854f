/*
 * Drives the in-game menu by showing and hiding its panels, with the play buttons and the pause
 * kept in step. Which panels are shown is itself the state that MenuClicked and onLateFrame branch
 * on; `questionOverChooser_` adds where a refused exit question returns to. Restarting, choosing a
 * level and leaving through the exit question run ResetGameForNewStart before the scene is loaded,
 * while ChangeCartridge loads it without a reset. The sound, vibration and layout switches read
 * and write the stored preferences.
 */
#include "game/frontend/MenuNavigate.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/display/ConsoleLayout.h"
#include "game/frontend/Pause.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/LocalisedTexts.h"
#include "game/localisation/TextKeys.h"
#include "game/player/Joystick.h"
#include "game/world/SharedState.h"

namespace game {

// Each entry is the shift from the standard to the big layout. SwitchLayout negates it for the way
// back, so the canvas moves by -70 in x and later by 70.
const MenuNavigate::Offset MenuNavigate::kBigOffsets[11] = {
    {&MenuNavigate::canvas, {-70, 0}},        {&MenuNavigate::mainCameraLook, {-70, 0}},
    {&MenuNavigate::interfacePos, {70, 0}},   {&MenuNavigate::scoreScreen, {200, 0}},
    {&MenuNavigate::gameOverScreen, {30, 0}}, {&MenuNavigate::gameoverSprite, {100, 0}},
    {&MenuNavigate::pauseSprite, {70, 0}},    {&MenuNavigate::recordScreen, {70, 0}},
    {&MenuNavigate::FireButton1, {-80, 180}}, {&MenuNavigate::FireButton2, {130, -315}},
    {&MenuNavigate::gameStart, {-0.03f, 0}},
};

namespace {

void SetActive(const engine::Ref<engine::Object>& o, bool active) {
    if (engine::Object* obj = o.get()) obj->setActive(active);
}
bool IsShown(const engine::Ref<engine::Object>& o) {
    const engine::Object* obj = o.get();
    return obj && obj->activeInHierarchy();
}
void SetInteractable(const engine::Ref<engine::UiButton>& b, bool interactable) {
    if (engine::UiButton* button = b.get()) button->interactable = interactable;
}

}  // namespace

// ---- frame steps and app notices ----

// Holding the back key keeps asking the exit question, frame after frame.
void MenuNavigate::onLateFrame() {
    if (!world().input().backKeyHeld()) return;
    if (shared().gameOverState || IsShown(menuADS) || IsShown(Loading)) return;
    if (Joystick* stick = Stick()) stick->Zero();
    // The key may be held for many frames, so the test lets only the first of them pause.
    if (Pause* pause = scriptPause.get(); pause && !pause->paused) pause->PauseMethod();
    SetActive(menuBackground, true);
    SetInteractable(PauseButton, false);
    SetActive(menuUI, false);
    // The question stands alone on the screen: the chooser and the replay question make way
    // for it, and answering no brings the chooser back.
    if (IsShown(menuChangeLevel)) {
        // On the next frames of the same hold the chooser is already hidden, so this is skipped
        // and the flag keeps its value until AreUSureNo reads it.
        questionOverChooser_ = true;
        SetActive(menuChangeLevel, false);
        SetActive(ButtonsForPeople, false);
    }
    SetActive(menuPlayLevelAgain, false);
    SetActive(menuAreUSure, true);
}

void MenuNavigate::onFocus(bool) {
    FocusChanged();
}
void MenuNavigate::onAppPause(bool) {
    FocusChanged();
}

// The same steps whether the focus is gained or lost, the app paused or resumed.
void MenuNavigate::FocusChanged() {
    // Done before the guards, so the stick is zeroed even when the game is already paused or lost.
    if (Joystick* stick = Stick()) stick->Zero();
    Pause* pause = scriptPause.get();
    if (!pause || pause->paused || shared().gameOverState || IsShown(Loading)) return;
    world().audio().setMasterVolume(0);
    pause->PauseMethod();
}

Joystick* MenuNavigate::Stick() {
    // Found by tag on first need and kept. Until one is found, each call searches again, so
    // callers must allow for null.
    if (!scriptJoystick) {
        if (engine::Object* stick = world().findWithTag("Joystick"))
            scriptJoystick = engine::refOf(stick->get<Joystick>());
    }
    return scriptJoystick.get();
}

// ---- the menu button and the menu's entries ----

void MenuNavigate::MenuClicked() {
    // The order of the cases matters: the chooser, then a closed menu, then the exit question,
    // then the open menu. The last closes only when a level is selected; otherwise the press
    // changes no panel.
    if (IsShown(menuChangeLevel)) {
        SetInteractable(PauseButton, false);
        return;
    }
    if (Joystick* stick = Stick()) stick->UnClickAll();
    Pause* pause = scriptPause.get();
    if (!IsShown(menuBackground)) {
        MenuBtnClicked();
        SetActive(menuBackground, true);
        SetActive(menuUI, true);
        SetPlayButtons(false);
        // The menu can be opened again while the game is still paused, as closing it does not
        // resume.
        if (pause && !pause->paused) pause->PauseMethod();
    } else if (IsShown(menuAreUSure)) {
        MenuBtnClicked();
        SetActive(menuAreUSure, false);
        SetActive(menuUI, true);
    } else if (shared().LevelSelected) {
        SetActive(menuBackground, false);
        SetActive(menuUI, false);
        SetPlayButtons(true);
        MenuBtnUnClicked();
    }
    // (An open chooser was the first case.)
}

void MenuNavigate::ButtonContinue() {
    SetActive(menuBackground, false);
    SetActive(menuUI, false);
    SetPlayButtons(true);
    MenuBtnUnClicked();  // the game stays paused until the pause button is pressed
}

void MenuNavigate::PlayAgainThisLevel() {
    SetActive(menuUI, false);
    SetActive(menuPlayLevelAgain, true);
    SetPlayButtons(false);
    // The menu button stays off while the question is up; AreUSureNo or ResetGameForNewStart turns
    // it back on.
    SetInteractable(MenuButton, false);
}

void MenuNavigate::PlayAgainThisLevelYesButton() {
    SharedState& s = shared();
    if (s.currWorld == "0") s.currWorld = s.lastWorld;  // after a lost game
    ResetGameForNewStart();
    s.permissionActions = true;
    UpgradeADS();
    world().loadScene(scenes::kLevel);
}

// Puts the shared state back to a new game: three lives, tank level 1, no score. That state
// outlives the scene, so loading a scene without this would carry the old values over.
void MenuNavigate::ResetGameForNewStart() {
    SharedState& s = shared();
    SetPlayButtons(true);
    SetInteractable(MenuButton, true);
    ResetLevelCounters();
    s.playerLifes = 3;
    s.playerTankLevel = 1;
    s.score = 0;
    s.gameOverState = false;
    if (Pause* pause = scriptPause.get(); pause && pause->paused) pause->UnPause();
    DestroyLevelObjects();
}

void MenuNavigate::closeGame() {
    SetActive(menuUI, false);
    SetActive(menuAreUSure, true);
    SetPlayButtons(false);
    SetInteractable(MenuButton, false);
}

void MenuNavigate::AreUSureYes() {
    ResetGameForNewStart();
    shared().permissionActions = true;
    shared().LevelSelected = false;
    UpgradeADS();
    world().loadScene(scenes::kMainMenu);
}

void MenuNavigate::AreUSureNo() {
    SetActive(menuAreUSure, false);
    SetActive(menuPlayLevelAgain, false);
    SetInteractable(MenuButton, true);
    if (questionOverChooser_) {
        questionOverChooser_ = false;
        SetActive(menuChangeLevel, true);
        SetActive(ButtonsForPeople, true);
        return;
    }
    SetActive(menuUI, true);
}

// ---- the level chooser ----

void MenuNavigate::ChangeLevel() {
    SharedState& s = shared();
    if (s.currWorld == "0") s.currWorld = s.lastWorld;  // the chooser of the world played
    s.currLevelSelected = 1;
    SetActive(ButtonsForPeople, true);
    // While this is false MenuClicked will not close the open menu; ChooseBtn_forPeople sets it
    // again.
    s.LevelSelected = false;
    SetActive(menuUI, false);
    SetActive(menuChangeLevel, true);
    SetPlayButtons(false);
    UpgradeADS();
}

void MenuNavigate::ChangeCartridge() {
    shared().currLevelSelected = 1;
    world().loadScene(scenes::kMainMenu);  // still paused: the next opening resumes
}

void MenuNavigate::ChooseBtn_forPeople() {
    SharedState& s = shared();
    // 1 to 35 are levels and 36 is the way back to the cartridges; any other number does nothing.
    int chosen = s.currLevelSelected;
    if (chosen == 36) {
        ChangeCartridge();
    } else if (chosen >= 1 && chosen <= 35) {
        s.currLevel = chosen;
        s.LevelSelected = true;
        PlayAgainThisLevelYesButton();
    }
}

// ---- the switches ----

void MenuNavigate::SoundToogle() {
    engine::Preferences& p = world().prefs();
    // The stored setting decides, not the present volume, which FocusChanged may have set to 0.
    bool turnOn = prefs::IsOff(p, prefs::kSound);
    ShowText(TextSound, SwitchText(text::Key("Sound"), turnOn));
    p.setString(prefs::kSound, turnOn ? prefs::kOn : prefs::kOff);
    world().audio().setMasterVolume(turnOn ? 1.f : 0.f);
    shared().SoundState = turnOn;
}

void MenuNavigate::VibroToogle() {
    engine::Preferences& p = world().prefs();
    bool turnOn = prefs::IsOff(p, prefs::kVibro);
    ShowText(TextVibro, SwitchText(text::Key("Vibro"), turnOn));
    p.setString(prefs::kVibro, turnOn ? prefs::kOn : prefs::kOff);
}

void MenuNavigate::bigButtons() {
    // Both must say big for a switch back. With `bigButtOn` false and the stored setting on, the
    // call applies the big layout instead.
    bool toStandard = bigButtOn && !prefs::IsOff(world().prefs(), prefs::kButtons);
    SwitchLayout(!toStandard);
}

// The moves are relative, so call it only when the layout really changes: a second call with the
// same `toBig` would shift everything twice.
void MenuNavigate::SwitchLayout(bool toBig) {
    float sign = toBig ? 1.f : -1.f;
    if (engine::SpriteRenderer* screen = ConsoleScreen.get()) {
        const engine::Sprite* picture = toBig ? ConsoleScreenBig : ConsoleScreenStandart;
        if (picture) screen->sprite = picture;
    }
    bigButtOn = toBig;
    for (const Offset& o : kBigOffsets)
        if (engine::Object* moved = (this->*o.object).get())
            MoveByWorldOffset(*moved, o.toBig * sign);
    if (engine::Object* fire = FireButton1.get())
        if (auto* rect = fire->get<engine::UiRect>())
            rect->size = rect->size.get() -
                         kFireButton1Shrink * (sign / ConsoleLayout::kWorldUnitsPerCanvasUnit);
    world().prefs().setString(prefs::kButtons, toBig ? prefs::kOn : prefs::kOff);
    ShowText(TextButtons, SwitchText(text::Key("bigButtons"), toBig));
    // Raised last, so listeners find the objects moved and the setting stored.
    OnButtonsLayout.raise(toBig);
}

// The pressed images of the menu and pause buttons: child 0 for the standard layout,
// child 1 for the big one; a switch with the menu open swaps the one shown.
void MenuNavigate::SwitchBSMenuButton() {
    engine::Object* menu = MenuButton ? &MenuButton->object() : nullptr;
    if (!menu || menu->childCount() < 2) return;
    // Read before the loop, which changes these very children when it reaches the menu button.
    bool standardShown = menu->child(0)->activeSelf();
    if (!standardShown && !menu->child(1)->activeSelf()) return;
    for (const auto& button : {MenuButton, PauseButton}) {
        if (!button || button->object().childCount() < 2) continue;
        button->object().child(0)->setActive(!standardShown);
        button->object().child(1)->setActive(standardShown);
    }
}

void MenuNavigate::ShowMenuPressed(bool shown) {
    engine::Object* menu = MenuButton ? &MenuButton->object() : nullptr;
    // The index follows the stored layout, so after a layout switch with the menu open, hiding
    // would miss the image shown unless SwitchBSMenuButton had swapped it.
    size_t which = prefs::IsOff(world().prefs(), prefs::kButtons) ? 0 : 1;
    if (menu && menu->child(which)) menu->child(which)->setActive(shown);
}

void MenuNavigate::MenuBtnClicked() {
    ShowMenuPressed(true);
}
void MenuNavigate::MenuBtnUnClicked() {
    ShowMenuPressed(false);
}

void MenuNavigate::UpgradeADS() {
    // Assigned, not added: ChangeLevel and then choosing a level call this twice and still leave
    // 3.
    shared().adsCount = 3;
    shared().adsPermission = true;
}

// The menu button is left out, since it must still take the press that closes the menu.
void MenuNavigate::SetPlayButtons(bool interactable) {
    SetInteractable(PauseButton, interactable);
    SetInteractable(Fire, interactable);
    SetInteractable(FireTILLENDOFTIMES, interactable);
}

}  // namespace game
