#pragma once
// What a contact does to the bullet itself: it passes, vanishes at once, or leaves an
// explosion and vanishes at the end of the frame. The touched object applies its own
// damage in its own contact handler.

#include "engine/object/Component.h"

namespace engine {
struct Template;
}

namespace game {

class BulletController;

class BulletTrigger : public engine::Component {
public:
    const engine::Template* wallBlow = nullptr;       // a breakable wall part was hit
    const engine::Template* blowPlayer = nullptr;     // an enemy bullet hit the unshielded player
    const engine::Template* blowforBullet = nullptr;  // every other hit

    void onContactBegin(engine::Object& other) override;
    void onContactStay(engine::Object& other) override;

    engine::Routine Lock();  // deactivates the bullet at the end of the frame

private:
    // The rules that begin and stay share; true when the contact needs no more handling.
    bool handledAlike(engine::Object& other);
    void explode(const engine::Template* explosion);
    BulletController* controller() const;
};

}  // namespace game
