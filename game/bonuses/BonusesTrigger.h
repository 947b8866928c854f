#pragma once
// On every bonus: its type, its lifetime on the field, and the pickup by the player's tank.

#include "engine/object/Component.h"
#include "engine/object/Routine.h"
#include "game/world/BonusTypes.h"

namespace engine {
class AudioSource;
struct Template;
}  // namespace engine

namespace game {

class BonusesTrigger : public engine::Component {
public:
    static constexpr int kPoints = 500;

    Types type = Types::Base_Defense;
    const engine::Template* Score = nullptr;          // the "500" popup
    engine::AudioSource* SoundBonusPickUP = nullptr;  // on the bonus itself

    void onCreate() override;
    void onContactBegin(engine::Object& other) override;

    void SendEvent();
    engine::Routine WaitTillOff();
    engine::Routine offBonus();
    engine::Routine WaitTimeStop();

private:
    void ShowPoints();
};

}  // namespace game
