/*
 * Runs the two endings of a level and the rewarded offer that can postpone the lost one. The
 * physics step starts the won ending when aiCount is 0; startGameOver either freezes the game
 * behind the offer or goes straight to noAdsCor. From the offer, a reward leads to playerSpawn,
 * while a refusal or an unrewarded close leads to noAdsCor. Both endings finish in
 * HandOverToTally, and clearStarted marks that one is under way.
 */
#include "game/flow/GameLevelProgress.h"

#include "engine/adnetwork/RewardBasedVideoAd.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/ui/UiButton.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/ads/UlvexRewardVideo.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/player/PlayerTrigger.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::Object>& o, bool active) {
    if (engine::Object* obj = o.get()) obj->setActive(active);
}
}  // namespace

int GameLevelProgress::continuesGranted = 0;

GameLevelProgress::GameLevelProgress() {
    listenWhileEnabled(UlvexRewardVideo::onAdRewarded, [this] { RewardedShown(); });
    listenWhileEnabled(UlvexRewardVideo::onAdClosed, [this] { RewardVideoClosed(); });
}

void GameLevelProgress::onStart() {
    SharedState& s = shared();
    s.adsCount = 3;
    s.adsPermission = true;
    s.gameProgress = object().refTo<LevelReferee>(*this);
    // A preference that reads neither off nor on leaves the master volume as it was.
    if (prefs::IsOff(world().prefs(), prefs::kSound))
        world().audio().setMasterVolume(0);
    else if (prefs::IsOn(world().prefs(), prefs::kSound))
        world().audio().setMasterVolume(1);
}

void GameLevelProgress::onPhysicsStep() {
    SharedState& s = shared();
    if (s.aiCount != 0) return;
    s.gameOverState = true;
    // This step repeats while aiCount stays 0. The private flag covers the second before
    // WaitTillClear sets clearStarted, and clearStarted covers a game-over ending already running.
    if (!waitTillClearStarted_ && !clearStarted) {
        waitTillClearStarted_ = true;
        start(WaitTillClear());
    }
    if (engine::AudioSource* enemyEngine = s.SMove.get()) enemyEngine->stop();
}

engine::Routine GameLevelProgress::WaitTillClear() {
    StopSoundOf("Sound - PlayerMove");
    co_await engine::WaitSeconds(1);
    clearStarted = true;
    co_await engine::WaitSeconds(1);
    HandOverToTally();
}

void GameLevelProgress::HandOverToTally() {
    DestroyLevelObjects();
    SetActive(PlayController, false);
    shared().permissionActions = true;
    SetActive(GameOverSprite, false);
    SetActive(ScreenScore, true);
}

void GameLevelProgress::startGameOver() {
    SharedState& s = shared();
    const engine::RewardBasedVideoAd* video = UlvexRewardVideo::rewardBasedVideoAd;
    // Each reward takes one from adsCount, so starting at 3 a fourth loss finds 0 and gets no
    // offer. adsPermission is false while an offer is open, so a second call cannot open another.
    bool offer =
        s.playerLifes == 0 && video && video->IsLoaded() && s.adsCount > 0 && s.adsPermission;
    if (!offer) {
        start(noAdsCor());
        return;
    }
    s.adsPermission = false;
    SetActive(adsMenu, true);
    world().time().setTimeScale(0);
    SetMenuPauseInteractable(false);
    world().audio().setMasterVolume(0);
}

void GameLevelProgress::adsYes() {
    world().time().setTimeScale(0);
    SetActive(adsMenu, false);
    SetMenuPauseInteractable(true);
    world().audio().setMasterVolume(0);
    // A video that is gone by now (or cannot be shown) counts as one closed unwatched:
    // waiting for it would hold the game at time scale 0 for ever.
    if (!UlvexRewardVideo::ShowRewardVideo()) RewardVideoClosed();
}

void GameLevelProgress::adsNo() {
    SharedState& s = shared();
    world().time().setTimeScale(1);
    // Rules out an offer until noAdsCor sets the count back to 3.
    s.adsCount = -1;
    s.adsPermission = true;
    SetActive(adsMenu, false);
    SetMenuPauseInteractable(true);
    start(noAdsCor());
}

void GameLevelProgress::RewardedShown() {
    SharedState& s = shared();
    engine::log::error("VideoIsRevarded_______________________________________________22");
    // Tells the close event that follows the reward to do nothing but clear this flag; otherwise
    // closing the video would end the game just continued.
    rewarded = true;
    world().time().setTimeScale(1);
    RestoreVolume();
    ClickPause();
    s.playerLifes = 1;
    s.adsCount -= 1;
    ++continuesGranted;
    s.adsPermission = true;
    start(playerSpawn());
}

void GameLevelProgress::RewardVideoClosed() {
    if (rewarded) {
        rewarded = false;
        return;
    }
    SharedState& s = shared();
    engine::log::error("VideoIsRevarded");
    RestoreVolume();
    rewarded = false;
    world().time().setTimeScale(1);
    s.adsCount = -1;
    s.adsPermission = true;
    SetActive(adsMenu, false);
    SetMenuPauseInteractable(true);
    ClickPause();
    start(noAdsCor());
}

engine::Routine GameLevelProgress::noAdsCor() {
    co_await engine::NextFrame{};
    SharedState& s = shared();
    s.gameOverState = true;
    s.playerLifes = -1;
    s.adsCount = 3;
    s.adsPermission = true;
    // Once an ending has begun, a repeated call must not start a second one, nor copy the "0"
    // written below into lastWorld.
    if (!clearStarted) {
        start(WaitTillClearGameOver());
        s.lastWorld = s.currWorld;
        s.currWorld = "0";
    }
    s.permissionActions = false;
    s.LevelSelected = false;
}

engine::Routine GameLevelProgress::WaitTillClearGameOver() {
    StopSoundOf("Sound - PlayerMove");
    // Set before the wait, unlike in WaitTillClear, so that aiCount reaching 0 during these three
    // seconds does not start the won ending as well.
    clearStarted = true;
    co_await engine::WaitSeconds(3);
    HandOverToTally();
}

engine::Routine GameLevelProgress::playerSpawn() {
    co_await engine::WaitSeconds(0.5f);
    shared().permissionActions = false;
    if (PlayerTrigger* player = shared().playerObject.get()) player->Respawn();
}

void GameLevelProgress::disableMenuPause() {
    SetMenuPauseInteractable(false);
}

void GameLevelProgress::SetMenuPauseInteractable(bool interactable) {
    if (engine::UiButton* menu = menuBtn.get()) menu->interactable = interactable;
    if (engine::UiButton* pause = pauseBtn.get()) pause->interactable = interactable;
}

void GameLevelProgress::RestoreVolume() {
    // Follows the shared SoundState, so a player who had muted the game stays muted after the
    // offer.
    world().audio().setMasterVolume(shared().SoundState ? 1.f : 0.f);
}

void GameLevelProgress::ClickPause() {
    // The button's own action, whether or not it is usable at this moment.
    if (engine::UiButton* pause = pauseBtn.get()) pause->onClick.raise();
}

void GameLevelProgress::StopSoundOf(const char* objectName) {
    engine::Object* o = world().find(objectName);
    // A missing object, or one without an audio source, is passed over.
    if (engine::AudioSource* sound = o ? o->get<engine::AudioSource>() : nullptr) sound->stop();
}

}  // namespace game
