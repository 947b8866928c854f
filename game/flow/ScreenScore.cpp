#include "game/flow/ScreenScore.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/ads/UlvexInterstitial.h"
#include "game/flow/GameOver.h"
#include "game/flow/SceneRefs.h"
#include "game/flow/StoredProgress.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
constexpr int kAllLevels = 175;  // five worlds of 35

int KillsOf(int kind) {
    const SharedState& s = shared();
    const int kills[4] = {s.FirstAIDead, s.SecondAIDead, s.ThirdAIDead, s.FourthAIDead};
    return kills[kind - 1];
}

bool GameLost() {
    return shared().playerLifes <= 0;
}
}  // namespace

void ScreenScore::onStart() {
    SharedState& s = shared();
    world().input().resetAxes();
    // A level opened without the main menu has not read the stored progress yet; counting
    // on from nothing would write a smaller count over it.
    LoadStoredProgress(world().prefs());
    StoreWhatTheLevelEarned();
    // The stored best counts too: a new process knows its record only from the store.
    SetText(HiScore.get(), std::to_string(std::max(s.HiScore, s.gameHiScore)));
    SetActive(Interface, false);
    SetActive(AllScore, true);
    SetText(TextIn(AllScore), std::to_string(s.score));
    for (const auto& display : {FirstAIDead, SecondAIDead, ThirdAIDead, FourthAIDead})
        SetActive(display, true);
    start(StartDynamicChange());
}

// Written as soon as the tally opens, before any of its waits: leaving the app during the
// count or the wait after it keeps a cleared level cleared and a game's record.
void ScreenScore::StoreWhatTheLevelEarned() {
    SharedState& s = shared();
    // A level of the player's own is no part of the campaign: nothing of it is stored.
    if (s.userLevel) return;
    engine::Preferences& store = world().prefs();
    bool gameEnds = GameLost() || s.currLevel == kLastLevel;
    if (gameEnds && IsNewHighScore(s.score, s.gameHiScore)) store.setInt(prefs::kHiScore, s.score);
    if (GameLost()) return;
    std::string key = prefs::LevelPassedKey(s.currLevel, s.currWorld.value_or(""));
    if (s.passedLevels < kAllLevels && store.getInt(key) != 1) ++s.passedLevels;
    s.passedLevelsPrefs = s.passedLevels;
    store.setInt(prefs::kPassedLevels, s.passedLevelsPrefs);
    store.setInt(key, 1);
}

void ScreenScore::clearStats() {
    ResetLevelCounters();
    shared().playerLifes = 3;
    shared().playerTankLevel = 1;
}

engine::Routine ScreenScore::StartDynamicChange() {
    co_await engine::WaitSeconds(kFirstWait);
    start(DynamicChange());
}

engine::Routine ScreenScore::DynamicChange() {
    return CountStep(1);
}
engine::Routine ScreenScore::SecondDynamicChange() {
    return CountStep(2);
}
engine::Routine ScreenScore::ThirdDynamicChange() {
    return CountStep(3);
}
engine::Routine ScreenScore::FourthDynamicChange() {
    return CountStep(4);
}

engine::Routine ScreenScore::CountOf(int kind) {
    switch (kind) {
        case 1:
            return DynamicChange();
        case 2:
            return SecondDynamicChange();
        case 3:
            return ThirdDynamicChange();
        case 4:
            return FourthDynamicChange();
        default:
            return allAIDead();
    }
}

int& ScreenScore::Shown(int kind) {
    int* shown[4] = {&FirstAI, &SecondAI, &ThirdAI, &FourthAI};
    return *shown[kind - 1];
}

void ScreenScore::ShowKind(int kind) {
    const engine::Ref<engine::Object>* counts[4] = {&FirstAIDead, &SecondAIDead, &ThirdAIDead,
                                                    &FourthAIDead};
    const engine::Ref<engine::WorldText>* points[4] = {&FAIPts, &SAIPts, &TAIPts, &FrthAIPts};
    int shown = Shown(kind);
    SetText(TextIn(*counts[kind - 1]), std::to_string(shown));
    SetText(points[kind - 1]->get(), std::to_string(shown * 100 * kind));
}

// One step of kind `kind`: the tick, the count and its points; then the same kind again
// until it shows the level's kills, then the next kind.
engine::Routine ScreenScore::CountStep(int kind) {
    co_await engine::WaitSeconds(kStep);
    if (engine::AudioSource* tick = soundScore.get()) tick->play();
    ShowKind(kind);
    int& shown = Shown(kind);
    // At or past the kills: a count that could never meet them must not tick forever.
    if (shown >= KillsOf(kind)) {
        start(CountOf(kind + 1));
    } else {
        ++shown;
        start(CountOf(kind));
    }
}

engine::Routine ScreenScore::allAIDead() {
    co_await engine::NextFrame{};
    if (engine::AudioSource* tick = soundScore.get()) tick->play();
    SetText(TextIn(AllAIDead), std::to_string(FirstAI + SecondAI + ThirdAI + FourthAI));
    start(WaitAndLoadLevel());
}

engine::Routine ScreenScore::WaitAndLoadLevel() {
    SharedState& s = shared();
    s.timeStop = false;
    s.RandomPermission = true;
    if (s.userLevel) {
        start(BackToTheEditor());
        co_return;
    }
    if (GameLost()) {
        clearStats();
        co_await engine::WaitSeconds(kHold);
        SetActive(GameOverScreen, true);
        co_return;
    }
    // The level's progress is already stored (StoreWhatTheLevelEarned).
    ResetLevelCounters();
    co_await engine::WaitSeconds(kHold);
    s.currLevel += 1;
    if (s.currLevel != kLastLevel + 1) {
        start(ShowLoadingAndLoad(scenes::kLevel));  // LevelSelected holds: the next level
        co_return;
    }
    s.permissionActions = true;
    s.gameOverState = false;
    s.LevelSelected = false;
    if (IsNewHighScore(s.score, s.gameHiScore)) {
        clearStats();
        SetActive(GameOverScreen, true);
    } else {
        start(ShowLoadingAndLoad(scenes::kMainMenu));
    }
}

// Cleared or lost, a level of the player's own goes back to the editor it was drawn in, as a
// new game would start: no advertisement stands between the player and the next try.
engine::Routine ScreenScore::BackToTheEditor() {
    clearStats();
    shared().score = 0;
    co_await engine::WaitSeconds(kHold);
    SetActive(Loading, true);
    co_await engine::WaitSeconds(1);
    world().loadScene(scenes::kEditor);
}

engine::Routine ScreenScore::ShowLoadingAndLoad(int scene) {
    SetActive(Loading, true);
    co_await engine::WaitSeconds(1);
    UlvexInterstitial::ShowById(0);
    co_await engine::WaitSeconds(0.5f);
    world().loadScene(scene);
}

}  // namespace game
