#include "game/combat/BlowDestroyer.h"

#include "engine/audio/Audio.h"
#include "engine/object/Object.h"

namespace game {

void BlowDestroyer::onStart() {
    if (permissionSoundAIDie)
        if (engine::AudioSource* s = SoundDieAI.get()) s->play();
    start(HideAfterTwoSeconds());
}

engine::Routine BlowDestroyer::HideAfterTwoSeconds() {
    co_await engine::WaitSeconds(2);
    object().setActive(false);
}

}  // namespace game
