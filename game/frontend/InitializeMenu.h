#pragma once
// The main menu: at its start it fits the camera to a narrow screen, loads the high score
// and the progress once per process, shows the share of the 175 levels cleared and the
// high score, and applies the sound and vibration settings. Its buttons pick a world,
// switch sound and vibration, and quit after a confirmation, which the back key also
// opens and closes.

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Camera;
class UiText;
}  // namespace engine

namespace game {

class InitializeMenu : public engine::Component {
public:
    static constexpr int kLevels = 175;
    static constexpr int kShownHiScoreFloor = 20000;  // shown as "20 000" up to this score
    static constexpr float kNarrowAspect = 1.4f;      // at most this wide: the camera pulls back
    static constexpr float kNarrowOrthoSize = 1240.f;
    static constexpr engine::Vec3 kNarrowCameraAt{470, 2320, -100};

    engine::Ref<engine::Object> ExitFromGame;  // the exit confirmation
    engine::Ref<engine::Object> Exit;
    engine::Ref<engine::UiText> SoundText, VibroText, PassedPercent, Hiscore;
    engine::Ref<engine::Camera> mainCamera;
    // The rate prompt: while it is up, the back key is its own.
    engine::Ref<engine::Object> RateMessage;
    std::string passedlevels;  // the progress percentage as text, before it is cut

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    void ButtonWorld(const engine::Object& button);
    void SoundToogle();
    void VibroToogle();
    void ButtonSureExit();
    void ButtonReturnToGame();
    void ButtonExitGame();

    // The progress shown for `passed` levels ("0%", "0.57%", "28.5%", "100%"), and the full
    // percentage text it is cut from.
    static std::string PassedText(int passed, std::string* full = nullptr);
    static std::string HiScoreText(int hiScore);

private:
    void FitCameraToAspect();
    void LoadStoredProgressOnce();
    void ShowSound();
    void ShowVibro();

    bool rateUpAtFrameStart_ = false;
};

}  // namespace game
