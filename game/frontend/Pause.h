#pragma once
// The pause state of the level screen: the pause button toggles it; while paused the time
// scale is 0, audio is paused, steering is off and the pause picture shows. The keyboard's
// pause key presses the pause button.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class UiButton;
}  // namespace engine

namespace game {

class Pause : public engine::Component {
public:
    static constexpr int kVibrationMs = 100;  // the device's usual short buzz

    bool paused = false;
    engine::Ref<engine::AudioSource> soundPause;
    engine::Ref<engine::Object> pauseSprite;
    engine::Ref<engine::Object> pauseButtonClicked;     // pressed image, standard layout
    engine::Ref<engine::Object> BigPauseButtonClicked;  // pressed image, big layout
    engine::Ref<engine::UiButton> pauseButton;          // pressed by the pause key

    void ButtonClicked();
    void PauseMethod();
    void UnPause();

    void onFrame() override;

private:
    engine::Object* PressedImage() const;
};

}  // namespace game
