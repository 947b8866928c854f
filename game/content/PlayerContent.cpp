// The player's side of the level screen: the tank, the on-screen controls, the base and
// the sounds that the player's side plays.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/object/Object.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Animator.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/combat/BaseManager.h"
#include "game/combat/BaseTrigger.h"
#include "game/content/Assets.h"
#include "game/content/Layers.h"
#include "game/content/LevelScene.h"
#include "game/content/PlayerTemplates.h"
#include "game/player/Joystick.h"
#include "game/player/KeyboardFire.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerTrigger.h"
#include "game/world/Cells.h"
#include "game/world/Depths.h"

namespace game {

namespace {

// The eagle on columns 12-13, rows 0-1.
const engine::Vec3 kBaseCentre{13 * cells::kCellSize, cells::kCellSize, depth::kWall};

engine::AudioSource& addSound(engine::Object& parent, const std::string& name, const char* clip,
                              bool loop = false) {
    engine::Object& o = parent.world().create(name, &parent);
    auto& source = o.add<engine::AudioSource>();
    source.clip = clip;
    source.loop = loop;
    return source;
}

std::string bigName(const char* sprite) {
    return std::string(sprite) + art::kBigSuffix;
}

// ---- the on-screen controls ----

struct Layout {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 size;
};

engine::Object& addImage(engine::Object& parent, const std::string& name, const std::string& sprite,
                         const Layout& rect, bool catchesPointer = true) {
    engine::World& world = parent.world();
    engine::Object& o = world.create(name, &parent);
    auto& r = o.add<engine::UiRect>();
    r.anchorMin = rect.anchorMin;
    r.anchorMax = rect.anchorMax;
    r.pivot = rect.pivot;
    r.size = rect.size;
    o.add<engine::UiImage>(world.graphics().sprite(sprite)).raycastTarget = catchesPointer;
    return o;
}

Layout stretched() {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
}

Layout anchoredAt(engine::Vec2 anchor, engine::Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, size};
}

engine::Object* addHighlight(engine::Object& stick, const std::string& name,
                             const std::string& sprite) {
    engine::Object& o = addImage(stick, name, sprite, stretched(), false);
    o.setActive(false);
    return &o;
}

void addStick(engine::Object& controls, bool big) {
    float side = big ? 280.f : 220.f;
    const char* bg = art::kStickBg;
    engine::Object& stick =
        addImage(controls, "Joystick", big ? bigName(bg) : bg, anchoredAt({0, 0}, {side, side}));
    stick.setTag("Joystick");
    stick.transform().setLocalPosition({side / 2 + 40, side / 2 + 40, 0});
    auto& joystick = stick.add<Joystick>();
    joystick.bgImg = stick.get<engine::UiImage>();
    joystick.LeftClickJoystick = addHighlight(stick, "Left", art::kStickLeft);
    joystick.RightClickJoystick = addHighlight(stick, "Right", art::kStickRight);
    joystick.UpClickJoystick = addHighlight(stick, "Up", art::kStickUp);
    joystick.DownClickJoystick = addHighlight(stick, "Down", art::kStickDown);
    joystick.BigLeftClickJoystick = addHighlight(stick, "Big Left", bigName(art::kStickLeft));
    joystick.BigRightClickJoystick = addHighlight(stick, "Big Right", bigName(art::kStickRight));
    joystick.BigUpClickJoystick = addHighlight(stick, "Big Up", bigName(art::kStickUp));
    joystick.BigDownClickJoystick = addHighlight(stick, "Big Down", bigName(art::kStickDown));
    const char* knob = art::kStickKnob;
    float knobSide = side * 0.42f;
    joystick.joystickIMg = addImage(stick, "Knob", big ? bigName(knob) : knob,
                                    anchoredAt({0.5f, 0.5f}, {knobSide, knobSide}), false)
                               .get<engine::UiImage>();
}

struct FireButton {
    engine::UiButton* button;
    engine::Object* pressed;
    engine::Object* bigPressed;
};

FireButton addFireButton(engine::Object& controls, const std::string& name, engine::Vec2 place,
                         bool big) {
    float side = big ? 150.f : 120.f;
    engine::Object& o = addImage(controls, name, big ? art::kFireButtonBig : art::kFireButton,
                                 anchoredAt({1, 0}, {side, side}));
    o.transform().setLocalPosition({place.x, place.y, 0});
    auto& button = o.add<engine::UiButton>();
    engine::Object* pressed = &addImage(o, "Pressed", art::kFireButtonPressed, stretched(), false);
    engine::Object* bigPressed =
        &addImage(o, "Big Pressed", art::kFireButtonBigPressed, stretched(), false);
    pressed->setActive(false);
    bigPressed->setActive(false);
    return {&button, pressed, bigPressed};
}

void addControls(LevelScene& scene) {
    engine::Object& canvas = scene.canvas;
    engine::World& world = canvas.world();
    if (!canvas.get<engine::Canvas>()) canvas.add<engine::Canvas>();
    bool big = world.prefs().getString("Buttons") != "00";
    engine::Object& controls = world.create("PlayController", &canvas);
    auto& area = controls.add<engine::UiRect>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.size = {0, 0};
    addStick(controls, big);
    FireButton first = addFireButton(controls, "FireButton1", {-195, 105}, big);
    FireButton second = addFireButton(controls, "FireButton2", {-80, 230}, big);
    auto& input = controls.add<PlayerInput>();
    input.ButtonFireClicked = first.pressed;
    input.BigButtonFireClicked = first.bigPressed;
    input.ButtonFireClicked2 = second.pressed;
    input.BigButtonFireClicked2 = second.bigPressed;
    first.button->onPress.bind([&input] { input.PressButton("Fire1"); });
    first.button->onRelease.bind([&input] { input.UnClickFire1(); });
    second.button->onPress.bind([&input] { input.PressButton("Fire2"); });
    second.button->onRelease.bind([&input] { input.UnClick(); });
    auto& keys = controls.add<KeyboardFire>();
    keys.input = &input;
    keys.fireButton1 = first.button;
    keys.fireButton2 = second.button;
    scene.playController = &controls;
    scene.fire = first.button;
    scene.fireTillEnd = second.button;
}

// ---- the base ----

void addBase(engine::Object& field, engine::AudioSource& fallSound) {
    engine::World& world = field.world();
    engine::Object& base = world.create("Base", &field);
    base.setLayer(layers::kBase);
    base.transform().setLocalPosition(kBaseCentre);
    base.add<engine::TriggerBox>(engine::Vec2{64, 64}, engine::Vec2{}, true);
    base.add<engine::Animator>();
    auto& trigger = base.add<BaseTrigger>();
    engine::Object& eagle = world.create("Eagle", &base);
    eagle.add<engine::SpriteRenderer>(world.graphics().sprite(art::kEagle));
    engine::Object& fallen = world.create("Eagle Fallen", &base);
    fallen.add<engine::SpriteRenderer>(world.graphics().sprite(art::kEagleFallen));
    fallen.setActive(false);
    trigger.eagle = eagle.ref();
    trigger.destroyedEagle = fallen.ref();
    trigger.Explosion = refOf(&fallSound);
    // Fortification brings back the base walls; this object has no extra pieces to show.
    world.create("Base Fortification", &field).add<BaseManager>();
}

}  // namespace

void AddPlayerObjects(LevelScene& scene) {
    engine::World& world = scene.world;
    engine::Object& sounds = world.create("Player Sounds", &scene.field);
    engine::AudioSource& move = addSound(sounds, "Sound - PlayerMove", sfx::kEngineMove, true);
    engine::AudioSource& death = addSound(sounds, "Sound - PlayerExplosion", sfx::kPlayerExplosion);
    engine::AudioSource& fall = addSound(sounds, "Sound - BaseFall", sfx::kBaseFall);

    engine::Object& tank = world.instantiate(PlayerTankTemplate(), PlayerTrigger::RespawnPoint(),
                                             engine::Quat::identity(), &scene.scripts);
    tank.get<PlayerController>()->playerMoveSound = refOf(&move);
    tank.get<PlayerTrigger>()->playerExplosion = refOf(&death);

    addBase(scene.field, fall);
    addControls(scene);
}

}  // namespace game
