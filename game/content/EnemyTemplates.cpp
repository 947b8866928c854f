/*
 * Builds the templates for the enemy tanks, the points popup and the pathing marker. Each is a
 * function static made at the first request, pairing a name with a build function that fills the
 * root it is given. BuildTank puts the trigger box and the behaviours on the root, hangs the
 * picture below it and the gun below the picture. From then on an animator rule sets the picture's
 * colour from the animator's own flags.
 */
#include "game/content/EnemyTemplates.h"

#include <array>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/world/World.h"
#include "game/bonuses/BonusesSpawn.h"
#include "game/content/Assets.h"
#include "game/content/BonusTemplates.h"
#include "game/content/Layers.h"
#include "game/content/PlayerTemplates.h"
#include "game/content/SheetSprite.h"
#include "game/display/SpriteSheet.h"
#include "game/enemies/AIMovement.h"
#include "game/enemies/AITrigger.h"
#include "game/flow/ScoreDestroy.h"
#include "game/world/Depths.h"

namespace game {

using engine::Color;
using engine::Object;

namespace {

// The light-grey art takes its colour from the armour left, and flashes red while the tank
// carries a bonus.
Color ArmourColour(const engine::Animator& a) {
    // Tested from the most armour down, so the highest flag wins if several are set; with none,
    // white leaves the art untinted.
    if (a.getBool("FourHealth")) return Color::rgb8(120, 230, 120);
    if (a.getBool("ThreeHealth")) return Color::rgb8(240, 210, 90);
    if (a.getBool("TwoHealth")) return Color::rgb8(240, 150, 80);
    return Color::white();
}

// The rule keeps a reference to the sprite, so both must live equally long; BuildTank puts them on
// one object.
void AddArmourRule(engine::Animator& animator, engine::SpriteRenderer& picture) {
    animator.addRule([&picture](engine::Animator& a) {
        // The flash's phase is worked out only for a carrier: most tanks carry nothing.
        const bool flashOn =
            a.getBool("BonusSpawn") && std::fmod(a.world().time().time(), 0.4) < 0.2;
        // Red for the first half of every 0.4 s: at 1.3 s the remainder is 0.1, so red; at 1.5 s
        // it is 0.3, so the armour colour.
        picture.color = flashOn ? Color::rgb8(255, 70, 70) : ArmourColour(a);
    });
}

void BuildTank(Object& root, int kind) {
    root.setTag("Enemy");
    root.setLayer(layers::kEnemy);
    // The picture is centred on the footprint: anchor column, one cell to the right;
    // anchor row, on the line between the footprint's two rows.
    Object& picture = root.world().create("AISprite", &root);
    picture.transform().setLocalPosition({32, 0, 0});
    picture.transform().setLocalEulerAngles({0, 180, 180});  // released facing down
    engine::SpriteRenderer& sprite =
        AddSheetSprite(picture, art::kTankEnemy[kind - 1], art::kTankFrames);
    picture.add<SpriteSheet>(art::kTankFrames, 1, 10).setEnabled(false);  // on while wandering
    AddArmourRule(picture.add<engine::Animator>(), sprite);
    // A child of the picture, so the muzzle turns with it: at release its 30 units up point down.
    Object& muzzle = root.world().create("gun", &picture);
    muzzle.transform().setLocalPosition({0, 30, 0});

    root.add<engine::TriggerBox>(engine::Vec2{64, 64}, engine::Vec2{32, 0});
    auto& movement = root.add<AIMovement>();
    movement.speedAI = 32;
    movement.gun = &muzzle;
    movement.bulletPrefab = &BulletTemplate();
    movement.asdf = &WeightMarkerTemplate();
    auto& body = root.add<AITrigger>();
    body.tankLevel = kind;
    body.health = kind == 4 ? 4 : 1;
    body.blow = &EnemyBlowTemplate();
    body.Score = &ScorePopupTemplate();
    root.add<BonusesSpawn>().BonusPrefabs = BonusTemplates();
}

void BuildPopup(Object& root) {
    Object& label = root.world().create("Text", &root);
    auto& text = label.add<engine::WorldText>();
    text.font = "pixel";
    text.height = 16;
    text.color = Color::white();
    label.transform().setLocalPosition({32, 0, 0});
    root.add<ScoreDestroy>();
}

// Unlike the popup, the label sits on the root's own position and no ScoreDestroy is added.
void BuildMarker(Object& root) {
    Object& label = root.world().create("Text", &root);
    auto& text = label.add<engine::WorldText>();
    text.font = "pixel";
    text.height = 8;
    text.color = Color::rgb8(255, 255, 0);
}

}  // namespace

const engine::Template& EnemyTankTemplate(int kind) {
    static const std::array<engine::Template, 4> kTanks = {
        engine::Template("EnemyTank1", [](Object& r) { BuildTank(r, 1); }),
        engine::Template("EnemyTank2", [](Object& r) { BuildTank(r, 2); }),
        engine::Template("EnemyTank3", [](Object& r) { BuildTank(r, 3); }),
        engine::Template("EnemyTank4", [](Object& r) { BuildTank(r, 4); }),
    };
    // Entry kind - 1 must build that kind; 0 or 7 falls back to the first entry.
    return kTanks[size_t(kind >= 1 && kind <= 4 ? kind - 1 : 0)];
}

const engine::Template& ScorePopupTemplate() {
    static const engine::Template kPopup("Score", BuildPopup, {0, 0, depth::kPopup});
    return kPopup;
}

const engine::Template& WeightMarkerTemplate() {
    static const engine::Template kMarker("WeightMarker", BuildMarker, {0, 0, depth::kMarker});
    return kMarker;
}

}  // namespace game
