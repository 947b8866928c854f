#pragma once
// The referee of a level: ends it when no enemy is left, is the one entry through which a
// lost game begins, offers the rewarded continue, and hands over to the score tally.

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "game/ads/RewardedContinue.h"
#include "game/world/LevelReferee.h"

namespace engine {
class UiButton;
}

namespace game {

class GameLevelProgress : public engine::Component, public LevelReferee, public RewardedContinue {
public:
    GameLevelProgress();
    engine::Ref<engine::Object> ScreenScore;     // the score tally, inactive during play
    engine::Ref<engine::Object> PlayController;  // the on-screen controls
    engine::Ref<engine::Object> GameOverSprite;  // the rising game-over banner
    engine::Ref<engine::Object> adsMenu;         // the continue offer
    engine::Ref<engine::UiButton> menuBtn;
    engine::Ref<engine::UiButton> pauseBtn;  // clicking it toggles the pause
    bool clearStarted = false;
    bool rewarded = false;
    // The rewarded continues granted in this process, for the run's report.
    static int continuesGranted;

    void onStart() override;
    void onPhysicsStep() override;

    void startGameOver() override;
    void adsYes();
    void adsNo() override;
    void RewardedShown();
    void RewardVideoClosed();
    void disableMenuPause();

    engine::Routine WaitTillClear();
    engine::Routine noAdsCor();
    engine::Routine WaitTillClearGameOver();
    engine::Routine playerSpawn() override;

private:
    void SetMenuPauseInteractable(bool interactable);
    void RestoreVolume();
    void ClickPause();
    void StopSoundOf(const char* objectName);
    void HandOverToTally();

    bool waitTillClearStarted_ = false;
};

}  // namespace game
