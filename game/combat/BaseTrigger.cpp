#include "game/combat/BaseTrigger.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "game/combat/BulletController.h"
#include "game/world/LevelReferee.h"
#include "game/world/SharedState.h"

namespace game {

void BaseTrigger::onContactBegin(engine::Object& other) {
    if (other.tag() != "Bullet") return;
    // Whose bullet it was is told in the log, so that a measured run can tell a base lost to
    // the player's own fire from one the enemies took.
    const auto* flight = other.get<BulletController>();
    engine::log::info("the base falls to ",
                      flight && !flight->AIOwner ? "the player's own bullet" : "an enemy's bullet");
    if (engine::AudioSource* sound = Explosion.get()) sound->play();
    if (engine::Object* standing = eagle.get()) standing->setActive(false);
    if (engine::Object* fallen = destroyedEagle.get()) fallen->setActive(true);
    if (auto* animator = object().get<engine::Animator>()) animator->setBool("IsDestroyed", true);
    shared().playerLifes = -1;
    if (LevelReferee* progress = shared().gameProgress.get())
        progress->startGameOver();
    else
        engine::log::warn("the base fell, but no level referee is there to end the game");
}

}  // namespace game
