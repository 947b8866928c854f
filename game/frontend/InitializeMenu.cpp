#include "game/frontend/InitializeMenu.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/QuitGame.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/Localisation.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
void SetText(const engine::Ref<engine::UiText>& text, const std::string& value) {
    if (engine::UiText* t = text.get()) t->text = value;
}
bool Shown(const engine::Ref<engine::Object>& o) {
    return o && o->activeInHierarchy();
}
}  // namespace

std::string InitializeMenu::PassedText(int passed, std::string* full) {
    if (passed == 0) return "0%";
    // In single precision, written with at most seven significant digits and cut, not
    // rounded, to its first four characters: 1 level reads 0.57%, 87 read 49.7%.
    float percent = static_cast<float>(passed) / static_cast<float>(kLevels) * 100.f;
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(percent));
    if (full) *full = text;
    return std::string(text).substr(0, 4) + "%";
}

std::string InitializeMenu::HiScoreText(int hiScore) {
    return hiScore > kShownHiScoreFloor ? std::to_string(hiScore) : "20 000";
}

void InitializeMenu::onCreate() {
    FitCameraToAspect();
    LoadStoredProgressOnce();
    SetText(PassedPercent, PassedText(shared().passedLevelsPrefs, &passedlevels));
    SetText(Hiscore, HiScoreText(shared().gameHiScore));
    world().device().setLandscape();
    ShowSound();
    ShowVibro();
}

void InitializeMenu::FitCameraToAspect() {
    float aspect = shared().Aspect;
    engine::log::debug("Aspect", aspect);
    engine::Camera* camera = mainCamera.get();
    if (aspect > kNarrowAspect || !camera) return;
    camera->orthoSize = kNarrowOrthoSize;
    camera->transform().setPosition(kNarrowCameraAt);
}

void InitializeMenu::LoadStoredProgressOnce() {
    SharedState& s = shared();
    if (s.fstLogged) return;
    s.fstLogged = true;
    const engine::Preferences& store = world().prefs();
    s.gameHiScore = store.getInt(prefs::kHiScore);
    // A stored count outside what can be cleared reads as the nearest count that can.
    s.passedLevelsPrefs = std::clamp(store.getInt(prefs::kPassedLevels), 0, kLevels);
    s.passedLevels = s.passedLevelsPrefs;
}

void InitializeMenu::ShowSound() {
    bool off = prefs::IsOff(world().prefs(), prefs::kSound);
    world().audio().setMasterVolume(off ? 0.f : 1.f);
    SetText(SoundText, Localisation::GetString(off ? "Off" : "On"));
    if (!off) world().prefs().setString(prefs::kSound, prefs::kOn);
}

void InitializeMenu::ShowVibro() {
    bool off = prefs::IsOff(world().prefs(), prefs::kVibro);
    SetText(VibroText, Localisation::GetString(off ? "Off" : "On"));
    if (!off) world().prefs().setString(prefs::kVibro, prefs::kOn);
}

// Once a frame rather than on physics steps: a frame may hold no step (the menu opened
// with the game paused) or two, and a press must toggle once. A press that closes the rate
// prompt does only that, whichever of the two hears it first.
void InitializeMenu::onFrame() {
    if (!world().input().pressed(engine::Button::Back) || rateUpAtFrameStart_) return;
    if (engine::Object* panel = ExitFromGame.get()) panel->setActive(!panel->activeSelf());
}

void InitializeMenu::onStart() {
    rateUpAtFrameStart_ = Shown(RateMessage);
}

void InitializeMenu::onLateFrame() {
    rateUpAtFrameStart_ = Shown(RateMessage);
}

void InitializeMenu::ButtonWorld(const engine::Object& button) {
    shared().currWorld = button.name();
    shared().userLevel.reset();  // a world's levels, not the one last built in the editor
    // A world is always entered at its level chooser, even after a level was picked before.
    shared().LevelSelected = false;
    world().loadScene(scenes::kLevel);
}

void InitializeMenu::SoundToogle() {
    bool turnOn = prefs::IsOff(world().prefs(), prefs::kSound);
    world().audio().setMasterVolume(turnOn ? 1.f : 0.f);
    SetText(SoundText, Localisation::GetString(turnOn ? "On" : "Off"));
    world().prefs().setString(prefs::kSound, turnOn ? prefs::kOn : prefs::kOff);
}

void InitializeMenu::VibroToogle() {
    bool turnOn = prefs::IsOff(world().prefs(), prefs::kVibro);
    SetText(VibroText, Localisation::GetString(turnOn ? "On" : "Off"));
    world().prefs().setString(prefs::kVibro, turnOn ? prefs::kOn : prefs::kOff);
}

void InitializeMenu::ButtonSureExit() {
    if (engine::Object* panel = ExitFromGame.get()) panel->setActive(true);
}

void InitializeMenu::ButtonReturnToGame() {
    if (engine::Object* panel = ExitFromGame.get()) panel->setActive(false);
}

void InitializeMenu::ButtonExitGame() {
    QuitGame(world());
}

}  // namespace game
