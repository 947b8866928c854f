/*
 * Supplies the player's tank, the bullet and the explosions as templates, each a name paired with
 * a builder that fills an empty root object. A template is made on the first call of its accessor
 * and then kept, so its address can be stored. Builders fetch the templates they depend on: the
 * tank takes the bullet and the player's blow, the bullet takes the wall and tank blows. Moving
 * pictures are run by animator rules, which turn the time since a flag changed into a sheet tile.
 */
#include "game/content/PlayerTemplates.h"

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"
#include "game/bonuses/ShieldActivate.h"
#include "game/combat/BlowDestroyer.h"
#include "game/combat/BulletController.h"
#include "game/combat/BulletTrigger.h"
#include "game/content/Assets.h"
#include "game/content/Layers.h"
#include "game/content/SheetSprite.h"
#include "game/display/SpriteSheet.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerTrigger.h"
#include "game/player/ReleaseManager.h"
#include "game/player/WeaponController.h"
#include "game/player/mustBeOnPlayer.h"

namespace game {

namespace {

// The tank's images stand on the middle of its 2 x 2 footprint: at its aligned position
// (32X, 32Y) the tank covers x 32X..32X+64 and y 32Y-32..32Y+32.
constexpr engine::Vec3 kFootprintCentre{32, 0, 0};
constexpr float kMuzzleReach = 32;      // the front of the barrel, from the image's centre
constexpr float kBulletAboveTank = -2;  // bullets are drawn over tanks
constexpr float kExplosionAbove = -18;  // explosions are drawn over tanks and bullets

// Content's reaction to a flag: the picture is shown while the flag is on, running
// through its tiles at `fps` from the moment the flag went on.
void animateWhileOn(engine::Animator& animator, engine::SpriteRenderer& r, std::string flag,
                    int frames, float fps) {
    // Hidden from the start, so the picture can't show before the rule has first run.
    r.setEnabled(false);
    // The rule keeps a reference to the renderer, so the renderer must live as long as the
    // animator; both callers put the two on the same object.
    animator.addRule([&r, flag = std::move(flag), frames, fps](engine::Animator& a) {
        bool on = a.getBool(flag);
        if (r.enabled() != on) r.setEnabled(on);
        if (!on) return;
        // At 12 fps with 4 tiles, 0.4 s gives 4.8, cut to tick 4, and 4 % 4 starts the loop again
        // at tile 0.
        int tick = static_cast<int>(std::trunc(a.secondsSinceChange(flag) * fps));
        ShowSheetTile(r, tick % frames, frames);
    });
}

// Levels count from 1 and the sprite table from 0. The images must be the root's first children,
// in level order, since the template's child numbers depend on it.
void addTankImage(engine::Object& root, int level) {
    engine::Object& image = root.world().create("Level" + std::to_string(level), &root);
    image.transform().setLocalPosition(kFootprintCentre);
    image.transform().setLocalEulerAngles({0, 180, 0});
    AddSheetSprite(image, art::kTankPlayer[level - 1], art::kTankFrames);
    // The tread animation is added switched off, so the treads don't run from the start.
    image.add<SpriteSheet>(art::kTankFrames, 1, 10).setEnabled(false);
    engine::Object& muzzle = root.world().create("Muzzle", &image);
    muzzle.transform().setLocalPosition({0, kMuzzleReach, kBulletAboveTank});
    // A new tank shows its level 1 image, in step with the "isLevel1" flag set in buildPlayerTank.
    if (level > 1) image.setActive(false);
}

// The shield has an animator of its own, so "shieldActive" has to be set on this child and not on
// the tank's root.
engine::Object& addShield(engine::Object& root) {
    engine::Object& shield = root.world().create("Shield", &root);
    shield.transform().setLocalPosition({kFootprintCentre.x, kFootprintCentre.y, -1});
    auto& animator = shield.add<engine::Animator>();
    animateWhileOn(animator, AddSheetSprite(shield, art::kShield, 2), "shieldActive", 2, 12);
    shield.add<ShieldActivate>();  // the helmet bonus
    return shield;
}

// The root must already have its PlayerTrigger, because the last line here uses it unchecked.
void addRelease(engine::Object& root, engine::Object& shield) {
    engine::Object& release = root.world().create("Release", &root);
    release.transform().setLocalPosition({kFootprintCentre.x, kFootprintCentre.y, -1});
    auto& manager = release.add<ReleaseManager>();
    manager.Player = root.ref();
    manager.shield = shield.ref();
    auto& animator = release.add<engine::Animator>();
    animateWhileOn(animator, AddSheetSprite(release, art::kRelease, 4), "Release", 4, 12);
    root.get<PlayerTrigger>()->RELEASETHEKRAKEN = &manager;
}

void buildPlayerTank(engine::Object& root) {
    root.setTag("Player");
    root.setLayer(layers::kPlayer);
    // The root stands at the middle of the tank's left edge, so the box is shifted 32 to the
    // right: it covers x 0 to 64 and y -32 to 32 around the root.
    root.add<engine::TriggerBox>(engine::Vec2{64, 64},
                                 engine::Vec2{kFootprintCentre.x, kFootprintCentre.y});
    root.add<PlayerController>();
    auto& weapon = root.add<WeaponController>();
    auto& trigger = root.add<PlayerTrigger>();
    auto& animator = root.add<engine::Animator>();
    animator.setBool("isLevel1", true);
    auto& shot = root.add<engine::AudioSource>();
    shot.clip = sfx::kShot;
    root.add<mustBeOnPlayer>();
    weapon.bullet = &BulletTemplate();
    weapon.BulletFired = refOf(&shot);
    trigger.blow = &PlayerBlowTemplate();
    for (int level = 1; level <= 4; ++level)
        addTankImage(root, level);
    // The argument is evaluated before addRelease runs, so the shield becomes child 4 and the
    // appearance child 5, after the four images.
    addRelease(root, addShield(root));
}

void buildBullet(engine::Object& root) {
    root.setTag("Bullet");
    root.setLayer(layers::kBullet);
    root.add<engine::TriggerBox>(engine::Vec2{8, 8});
    root.add<BulletController>();
    auto& trigger = root.add<BulletTrigger>();
    // A hit on a wall and a hit on another bullet share the same small burst.
    trigger.wallBlow = &WallBlowTemplate();
    trigger.blowforBullet = &WallBlowTemplate();
    trigger.blowPlayer = &TankBlowTemplate();
    root.add<engine::SpriteRenderer>(root.world().graphics().sprite(art::kBullet));
}

// An explosion runs once through its tiles and then stays hidden; its BlowDestroyer ends
// it two seconds after it started, and plays `sound` when the owner allows it.
std::function<void(engine::Object&)> explosion(const char* sprite, int frames, float fps,
                                               const char* sound = nullptr) {
    // The builder keeps the bare name pointers, so the strings must outlive the template; the
    // callers pass constants.
    return [sprite, frames, fps, sound](engine::Object& root) {
        // The picture is a child so that the depth offset moves it alone and the root stays where
        // the explosion was placed.
        engine::Object& picture = root.world().create("Picture", &root);
        picture.transform().setLocalPosition({0, 0, kExplosionAbove});
        engine::SpriteRenderer* r = &AddSheetSprite(picture, sprite, frames);
        auto& destroyer = root.add<BlowDestroyer>();
        if (sound) {
            auto& source = root.add<engine::AudioSource>();
            source.clip = sound;
            destroyer.SoundDieAI = engine::refOf(&source);
        }
        auto& animator = root.add<engine::Animator>();
        // Set while building, so the time since the change counts from the explosion's creation.
        animator.setBool("Blow", true);
        animator.addRule([r, frames, fps](engine::Animator& a) {
            // There is no wrap-around here: with 3 tiles at 15 fps, 0.1 s shows tile 1, and from
            // 0.2 s the tick is 3 and the picture is hidden.
            int tick = static_cast<int>(std::trunc(a.secondsSinceChange("Blow") * fps));
            if (tick < frames)
                ShowSheetTile(*r, tick, frames);
            else if (r->enabled())
                r->setEnabled(false);
        });
    };
}

}  // namespace

const engine::Template& PlayerTankTemplate() {
    static const engine::Template t{"PlayerFirstTankPrefab", buildPlayerTank};
    return t;
}

const engine::Template& BulletTemplate() {
    static const engine::Template t{"Bullet", buildBullet};
    return t;
}

const engine::Template& WallBlowTemplate() {
    static const engine::Template t{"Blow Wall", explosion(art::kBlowWall, 3, 15)};
    return t;
}

const engine::Template& TankBlowTemplate() {
    static const engine::Template t{"Blow Tank", explosion(art::kBlowTank, 4, 12)};
    return t;
}

// The same sheet as the tank blow but slower, 0.4 s against a third of a second, and the one
// explosion here that carries a sound.
const engine::Template& EnemyBlowTemplate() {
    static const engine::Template t{"Blow Enemy",
                                    explosion(art::kBlowTank, 4, 10, sfx::kEnemyExplosion)};
    return t;
}

// Silent by itself: the player's explosion sound is a scene object that AddPlayerObjects links to
// PlayerTrigger.
const engine::Template& PlayerBlowTemplate() {
    static const engine::Template t{"Blow Player", explosion(art::kBlowPlayer, 4, 10)};
    return t;
}

}  // namespace game
