#pragma once
// On every explosion: its sound, if it has one, and its own end two seconds later, when
// the explosion is destroyed (the level teardown removes those still showing).

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class BlowDestroyer : public engine::Component {
public:
    bool permissionSoundAIDie = false;
    engine::Ref<engine::AudioSource> SoundDieAI;

    void onStart() override;
    engine::Routine EndAfterTwoSeconds();
};

}  // namespace game
