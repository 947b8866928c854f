#pragma once
// The main menu's texts, filled when the menu is created. The scene sets the references;
// one it leaves empty is skipped.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Object;
class UiText;
}  // namespace engine

namespace game {

class MenuLocalisation : public engine::Component {
public:
    engine::Ref<engine::UiText> closeGame;  // the question before the app quits
    engine::Ref<engine::UiText> Yes;        // its answers
    engine::Ref<engine::UiText> No;
    engine::Ref<engine::UiText> Sound;  // the captions of the two switches
    engine::Ref<engine::UiText> Vibro;
    engine::Ref<engine::UiText> Passed;           // the caption of the share of levels cleared
    engine::Ref<engine::UiText> Score;            // the caption of the high score
    engine::Ref<engine::UiText> ChooseCartridge;  // the caption over the cartridges
    // The rate prompt and its buttons: their texts come from the scene.
    engine::Ref<engine::Object> RateMenu;
    engine::Ref<engine::Object> YesBtn;
    engine::Ref<engine::Object> NoBtn;

    void onCreate() override;
};

}  // namespace game
