/*
 * Finds the hit sound by its tag at start and stores it in the shared state, from where a bullet
 * contact plays it. A missing sound is skipped.
 */
#include "game/combat/BorderTrigger.h"

#include "engine/audio/Audio.h"
#include "engine/world/World.h"
#include "game/world/SharedState.h"

namespace game {

void BorderTrigger::onStart() {
    engine::Object* sound = world().findWithTag("InvulBrickHitted");
    shared().bulletHitted = sound ? engine::refOf(sound->get<engine::AudioSource>()) : nullptr;
}

void BorderTrigger::onContactBegin(engine::Object& other) {
    if (other.tag() != "Bullet") return;
    if (engine::AudioSource* s = shared().bulletHitted.get()) s->play();
}

}  // namespace game
