#pragma once
// The eagle the player defends: any bullet, whoever fired it, brings it down and ends the
// game.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class BaseTrigger : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Explosion;  // the sound of the falling base
    engine::Ref<engine::Object> eagle;           // the standing eagle
    engine::Ref<engine::Object> destroyedEagle;  // the fallen eagle

    void onContactBegin(engine::Object& other) override;
};

}  // namespace game
