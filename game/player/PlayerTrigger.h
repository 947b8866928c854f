#pragma once
// Turns an enemy bullet into the player's death: a life lost, the tank back to level 1,
// then a respawn or the game-over path of the level's referee.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
struct Template;
}  // namespace engine

namespace game {

class ReleaseManager;

class PlayerTrigger : public engine::Component {
public:
    // The tank appears at the start and after each death in columns 8-9, rows 0-1.
    static constexpr int kRespawnX = 8, kRespawnY = 1;
    static engine::Vec3 RespawnPoint();

    const engine::Template* blow = nullptr;      // the explosion where the tank died
    ReleaseManager* RELEASETHEKRAKEN = nullptr;  // the tank's appearance
    engine::Ref<engine::AudioSource> playerExplosion;
    engine::Object* playerSprite = nullptr;  // child 0, the level-1 image

    void onStart() override;
    void onContactBegin(engine::Object& other) override;

    void Die();
    void renewPlayerSpriteAndWeapon();
    void Respawn();

private:
    void clearFootprint();
};

}  // namespace game
