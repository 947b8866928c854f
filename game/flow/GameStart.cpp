/*
 * Runs the level screen as either a timed opening or a chooser, picked once at start by
 * LevelSelected. The opening starts two routines side by side: StartScreen only flips the flags y
 * and s, which onPhysicsStep turns into curtain scale, while WaitNDStartLevel locks two buttons
 * and later activates Scripts. The chooser starts neither, so sY stays 0.
 */
#include "game/flow/GameStart.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::Object>& o, bool active) {
    if (engine::Object* obj = o.get()) obj->setActive(active);
}
void SetInteractable(const engine::Ref<engine::UiButton>& b, bool interactable) {
    if (engine::UiButton* button = b.get()) button->interactable = interactable;
}
}  // namespace

void GameStart::onStart() {
    world().input().resetAxes();
    if (shared().LevelSelected)
        OpenLevel();
    else
        OpenChooser();
}

void GameStart::OpenLevel() {
    start(StartScreen());
    if (engine::UiText* text = currLevel.get())
        text->text = "Level " + std::to_string(shared().currLevel);
    start(WaitNDStartLevel());
    if (engine::AudioSource* tune = GameStartSound.get()) tune->play();
    // The world may be unset; it then equals none of the three and no world object is shown.
    const std::optional<std::string>& w = shared().currWorld;
    if (w == "1")
        SetActive(Fst, true);
    else if (w == "2")
        SetActive(Snd, true);
    else if (w == "3")
        SetActive(Trd, true);
}

void GameStart::OpenChooser() {
    SetActive(ButtonsForPeople, true);
    SetActive(menuBackground, true);
    SetActive(menuChangeLevel, true);
    SetActive(StartLevel, false);
    SetInteractable(menuButton, true);
    SetInteractable(pauseButton, false);
    SetInteractable(Fire, false);
    SetInteractable(FireTILLENDOFTIMES, false);
    SetActive(ScriptStartCartridgeMove, true);
}

// The scale changes by one per second: 0.6 s of closing brings sY to about 0.6, the hold keeps it
// there, and opening takes it back toward 0.
void GameStart::onPhysicsStep() {
    float dt = world().time().deltaTime();
    if (y && !s)
        sY += dt;
    else if (!y && !s && sY > 0)
        sY -= dt;
    for (const auto& curtain : {Upper, Bottom})
        if (engine::Object* c = curtain.get()) c->transform().setLocalScale({1.5f, sY, 1});
}

engine::Routine GameStart::StartScreen() {
    y = true;
    co_await engine::WaitSeconds(0.6f);
    s = true;
    co_await engine::WaitSeconds(0.4f);
    // No wait may come between this and clearing y, or the curtains would start closing again.
    s = false;
    y = false;
    co_await engine::WaitSeconds(0.6f);
}

engine::Routine GameStart::WaitNDStartLevel() {
    SetInteractable(pauseButton, false);
    SetInteractable(menuButton, false);
    // Longer than the 1.6 s the curtains take, so the banner is hidden only after they have
    // opened.
    co_await engine::WaitSeconds(2);
    SetInteractable(menuButton, true);
    SetInteractable(pauseButton, true);
    SetActive(StartLevel, false);
    SetActive(Scripts, true);
}

}  // namespace game
