/*
 * Lets one wall part react to a bullet's contact and switch between brick and steel. onStart finds
 * the two hit sounds by tag and stores them in the shared state, from which onContactBegin plays
 * one per hit. A breakable part switches itself off and lowers wallsAlive on its parent's
 * WallCleanse; the part that takes the count to zero calls Cleanse.
 */
#include "game/combat/WallTrigger.h"

#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"
#include "game/combat/BulletController.h"
#include "game/combat/WallCleanse.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
engine::Ref<engine::AudioSource> SoundTagged(engine::World& world, const char* tag) {
    engine::Object* o = world.findWithTag(tag);
    return o ? engine::refOf(o->get<engine::AudioSource>()) : nullptr;
}

void Play(const engine::Ref<engine::AudioSource>& sound) {
    if (engine::AudioSource* s = sound.get()) s->play();
}
}  // namespace

void WallTrigger::onStart() {
    shared().InvulbrickHitted = SoundTagged(world(), "InvulBrickHitted");
    shared().brickHitted = SoundTagged(world(), "BrickHitted");
}

void WallTrigger::ChangeState(bool invulnerable) {
    isInvulnarable = invulnerable;
    if (!isBase) return;
    // A base part's own image is the steel look; its brick look is drawn beneath it.
    engine::SpriteRenderer* look = object().get<engine::SpriteRenderer>();
    if (invulnerable) {
        if (look) look->sprite = steelSprite;
        // A hit switches a breakable part off, so turning to steel brings a lost base part back;
        // returning to brick switches nothing.
        object().setActive(true);
    } else if (look) {
        look->sprite = nullptr;
    }
}

void WallTrigger::onContactBegin(engine::Object& other) {
    if (other.tag() != "Bullet") return;
    engine::Object* cellObject = object().parent();
    WallCleanse* cell = cellObject ? cellObject->get<WallCleanse>() : nullptr;
    if (!isInvulnarable) {
        Play(shared().brickHitted);
        object().setActive(false);
        if (cell && --cell->wallsAlive == 0) cell->Cleanse();
        return;
    }
    // A tagged object without a controller still rings but clears nothing.
    const BulletController* bullet = other.get<BulletController>();
    Play(shared().InvulbrickHitted);
    if (bullet && bullet->playerOwner && shared().playerTankLevel == 4 && cell) cell->Cleanse();
}

}  // namespace game
