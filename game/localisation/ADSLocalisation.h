#pragma once
// The texts of the offer of one more life for a video, filled when the offer is created.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class UiText;
}

namespace game {

class ADSLocalisation : public engine::Component {
public:
    engine::Ref<engine::UiText> adsYesBtn;  // the caption of the yes button
    engine::Ref<engine::UiText> adsNoBtn;   // the caption of the no button
    engine::Ref<engine::UiText> adsMenu;    // the question

    void onCreate() override;
};

}  // namespace game
