#include "game/combat/BlowDestroyer.h"

#include "engine/audio/Audio.h"
#include "engine/object/Object.h"
#include "engine/world/World.h"

namespace game {

void BlowDestroyer::onStart() {
    if (permissionSoundAIDie)
        if (engine::AudioSource* s = SoundDieAI.get()) s->play();
    start(EndAfterTwoSeconds());
}

engine::Routine BlowDestroyer::EndAfterTwoSeconds() {
    co_await engine::WaitSeconds(2);
    // Destroyed, not kept hidden: nothing reuses an explosion, and a level that goes on
    // for hours would otherwise hold every explosion it ever showed.
    world().destroy(object());
}

}  // namespace game
