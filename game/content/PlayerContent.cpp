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
#include "game/display/CachedLayers.h"
#include "game/player/ControlLooks.h"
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

// The source goes on a child object of its own, so several sounds can hang under one parent
// without sharing a clip or a loop flag.
engine::AudioSource& addSound(engine::Object& parent, const std::string& name, const char* clip,
                              bool loop = false) {
    engine::Object& o = parent.world().create(name, &parent);
    auto& source = o.add<engine::AudioSource>();
    source.clip = clip;
    source.loop = loop;
    return source;
}

// The big form of a picture is found by name alone, so a sprite passed here needs a twin stored
// under its own name plus the suffix.
std::string bigName(const char* sprite) {
    return std::string(sprite) + art::kBigSuffix;
}

// ---- the on-screen controls ----

struct Layout {
    // The helpers below fill this struct by position, so reordering the fields would silently swap
    // anchors, pivot and size.
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 size;
};

// Creates the child, gives it a rect from `rect` and then the picture. Decorations pass false for
// `catchesPointer`, so that a touch on them reaches the control they are drawn on.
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

// Anchors on opposite corners tie the rect to its parent's extent and the zero size adds nothing
// to it, so a picture laid out this way grows along with its parent.
Layout stretched() {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
}

Layout anchoredAt(engine::Vec2 anchor, engine::Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, size};
}

// The highlight starts hidden and lets the pointer through; otherwise, once shown, it would cover
// the stick and take the touches meant for it.
engine::Object* addHighlight(engine::Object& stick, const std::string& name,
                             const std::string& sprite) {
    engine::Object& o = addImage(stick, name, sprite, stretched(), false);
    o.setActive(false);
    return &o;
}

// Places and sizes in canvas units (1280 x 720 on a 16:9 screen): the stick at the bottom
// left, the fire buttons at the bottom right. The big set is larger; the in-game menu's
// switch moves the fire buttons between their two places.
constexpr float kStickSide[2] = {220, 280};  // standard, big
// The gap from the screen's left and bottom edges to the corner of the stick's area.
constexpr float kStickMargin = 40;
// Index 0 is the standard side and index 1 the big one, as in kStickSide; look() relies on that
// order.
constexpr float kFireSide[2] = {120, 150};
const engine::Vec2 kFire1At{-76, 165};    // the first gun's, from the bottom right corner
const engine::Vec2 kFire1Zone{140, 310};  // a tall zone, easy to hit; the big layout shrinks it
// That is 133 units further left than the first gun's place and 192 higher.
const engine::Vec2 kFire2At{-209, 357};   // the second gun's, up and to the left of it

// A control's two sizes, and its two pictures (`sprite` and its big form) unless none given.
ControlLooks::Look look(engine::Object& o, const char* sprite, const float side[2]) {
    engine::World& world = o.world();
    ControlLooks::Look l;
    l.control = o.ref();
    // The stick's area and the second fire zone draw no picture of their own and pass nullptr,
    // which leaves both sprite slots at their defaults.
    if (sprite) {
        l.sprite[0] = world.graphics().sprite(sprite);
        l.sprite[1] = world.graphics().sprite(bigName(sprite));
    }
    // Controls are square: sides {220, 280} become 220 x 220 and 280 x 280. The values are copied,
    // so the caller's array may be a local one.
    l.size[0] = {side[0], side[0]};
    l.size[1] = {side[1], side[1]};
    return l;
}

// Builds three nested rects: an area that carries the real size, the stick's picture stretched
// over it, and the knob in the middle. They add their entries to `looks` in that order. The
// returned Joystick sits on the picture, because that is the object that catches the pointer.
Joystick& addStick(engine::Object& controls, ControlLooks& looks) {
    // The area hangs by its lower left corner; the stick fills it, its pivot in the middle.
    Layout corner{{0, 0}, {0, 0}, {0, 0}, {kStickSide[0], kStickSide[0]}};
    engine::World& world = controls.world();
    // The area is made by hand because addImage would give it a picture.
    engine::Object& area = world.create("Joystick Area", &controls);
    auto& rect = area.add<engine::UiRect>();
    rect.anchorMin = corner.anchorMin;
    rect.anchorMax = corner.anchorMax;
    rect.pivot = corner.pivot;
    rect.size = corner.size;
    // With anchors and pivot all at zero, this is the position of the area's lower left corner:
    // the standard stick covers 40 to 260 on both axes, and a larger size extends it to the right
    // and upwards.
    area.transform().setLocalPosition({kStickMargin, kStickMargin, 0});
    looks.looks.push_back(look(area, nullptr, kStickSide));
    engine::Object& stick = addImage(area, "Joystick", art::kStickBg, stretched());
    stick.setTag("Joystick");
    looks.looks.push_back(look(stick, art::kStickBg, kStickSide));
    // This edits the entry pushed just above, so nothing may be pushed in between. A stretched
    // rect's size comes on top of its parent's, so 220 here would make the stick larger than its
    // area.
    looks.looks.back().size[0] = looks.looks.back().size[1] = {0, 0};  // it fills the area
    auto& joystick = stick.add<Joystick>();
    joystick.bgImg = stick.get<engine::UiImage>();
    // The standard and big highlights are separate objects, all hidden at first, so they need no
    // entries in `looks`. Being stretched, they follow the area's size by themselves.
    joystick.LeftClickJoystick = addHighlight(stick, "Left", art::kStickLeft);
    joystick.RightClickJoystick = addHighlight(stick, "Right", art::kStickRight);
    joystick.UpClickJoystick = addHighlight(stick, "Up", art::kStickUp);
    joystick.DownClickJoystick = addHighlight(stick, "Down", art::kStickDown);
    joystick.BigLeftClickJoystick = addHighlight(stick, "Big Left", bigName(art::kStickLeft));
    joystick.BigRightClickJoystick = addHighlight(stick, "Big Right", bigName(art::kStickRight));
    joystick.BigUpClickJoystick = addHighlight(stick, "Big Up", bigName(art::kStickUp));
    joystick.BigDownClickJoystick = addHighlight(stick, "Big Down", bigName(art::kStickDown));
    // The knob keeps the same share of the stick in both layouts: 92.4 of 220 and 117.6 of 280.
    const float knobSide[2] = {kStickSide[0] * 0.42f, kStickSide[1] * 0.42f};
    engine::Object& knob = addImage(stick, "Knob", art::kStickKnob,
                                    anchoredAt({0.5f, 0.5f}, {knobSide[0], knobSide[0]}), false);
    looks.looks.push_back(look(knob, art::kStickKnob, knobSide));
    joystick.joystickIMg = knob.get<engine::UiImage>();
    return joystick;
}

// The button component sits on the zone itself, while the two pressed looks are children of it.
// The pointers don't own anything; the objects belong to the scene.
struct FireButton {
    engine::UiButton* button;
    engine::Object* pressed;
    engine::Object* bigPressed;
};

// A fire button's picture and its two pressed looks, in the middle of its zone.
FireButton addFireButton(engine::Object& zone, ControlLooks& looks, const char* sprite,
                         const char* pressed, const char* bigPressed) {
    // The button goes on the zone and not on the picture, so a touch anywhere in the zone counts,
    // even beside the picture.
    auto& button = zone.add<engine::UiButton>();
    auto centred = [&](const char* name, const char* picture, float side) {
        engine::Object& o =
            addImage(zone, name, picture, anchoredAt({0.5f, 0.5f}, {side, side}), false);
        return &o;
    };
    engine::Object* look1 = centred("Picture", sprite, kFireSide[0]);
    // The normal picture alone gets an entry that changes its size and sprite. The pressed looks
    // exist once per layout, fixed at 120 and 150.
    looks.looks.push_back(look(*look1, sprite, kFireSide));
    engine::Object* p = centred("Pressed", pressed, kFireSide[0]);
    engine::Object* bp = centred("Big Pressed", bigPressed, kFireSide[1]);
    p->setActive(false);
    bp->setActive(false);
    return {&button, p, bp};
}

// The zone hangs from the bottom right corner of the controls, so `at.x` has to be negative to
// bring it onto the screen. Its image has no sprite and a clear colour: it is there for the
// pointer, not for the eye.
engine::Object& addZone(engine::Object& controls, const char* name, engine::Vec2 at,
                        engine::Vec2 size) {
    engine::World& world = controls.world();
    engine::Object& o = world.create(name, &controls);
    auto& r = o.add<engine::UiRect>();
    r.anchorMin = r.anchorMax = {1, 0};
    r.size = size;
    o.transform().setLocalPosition({at.x, at.y, 0});
    o.add<engine::UiImage>(nullptr, engine::Color::clear());  // catches the touch
    return o;
}

// Puts the stick, both fire zones and the input components under one object that spans the canvas,
// then wires them together. Entries reach `scene.looks` in a fixed order: the stick's area, the
// stick, the knob, the first button's picture, the second zone, the second button's picture.
void addControls(LevelScene& scene) {
    engine::Object& canvas = scene.canvas;
    // The canvas object may already carry the component, and a second one must not be added.
    if (!canvas.get<engine::Canvas>()) canvas.add<engine::Canvas>();
    engine::World& world = canvas.world();
    engine::Object& controls = world.create("PlayController", &canvas);
    auto& area = controls.add<engine::UiRect>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.size = {0, 0};
    Joystick& stick = addStick(controls, scene.looks);
    // The second gun's button is amber with two bullets, the first gun's red with one.
    engine::Object& zone1 = addZone(controls, "FireButton1", kFire1At, kFire1Zone);
    FireButton first = addFireButton(zone1, scene.looks, art::kFireButton, art::kFireButtonPressed,
                                     art::kFireButtonBigPressed);
    engine::Object& zone2 =
        addZone(controls, "FireButton2", kFire2At, {kFireSide[0], kFireSide[0]});
    // The second zone is as large as its picture and has to grow with it from 120 to 150. The
    // first zone gets no entry here, as it is sized apart from its picture.
    scene.looks.looks.push_back(look(zone2, nullptr, kFireSide));
    FireButton second = addFireButton(zone2, scene.looks, art::kFire2Button,
                                      art::kFire2ButtonPressed, art::kFire2ButtonBigPressed);
    auto& input = controls.add<PlayerInput>();
    input.ButtonFireClicked = first.pressed;
    input.BigButtonFireClicked = first.bigPressed;
    input.ButtonFireClicked2 = second.pressed;
    input.BigButtonFireClicked2 = second.bigPressed;
    // `input` is a reference to the component, so these callbacks stay valid after this function
    // returns, for as long as the PlayerInput on `controls` exists.
    first.button->onPress.bind([&input] { input.PressButton("Fire1"); });
    first.button->onRelease.bind([&input] { input.UnClickFire1(); });
    second.button->onPress.bind([&input] { input.PressButton("Fire2"); });
    second.button->onRelease.bind([&input] { input.UnClick(); });
    // The keyboard works on the same PlayerInput and the same two buttons as touch does.
    auto& keys = controls.add<KeyboardFire>();
    keys.input = &input;
    keys.fireButton1 = first.button;
    keys.fireButton2 = second.button;
    // These are plain pointers to parts made above; `fire` is the first gun's button and
    // `fireTillEnd` the second's.
    scene.playController = &controls;
    scene.stick = &stick;
    scene.fire = first.button;
    scene.fireTillEnd = second.button;
}

// ---- the base ----

void addBase(engine::Object& field, engine::AudioSource& fallSound) {
    engine::World& world = field.world();
    engine::Object& base = world.create("Base", &field);
    base.setLayer(layers::kBase);
    // The point where the four cells meet. The 64 x 64 box around it covers them whole: with
    // 32-unit cells, x 384 to 448 and y 0 to 64.
    base.transform().setLocalPosition(kBaseCentre);
    base.add<engine::TriggerBox>(engine::Vec2{64, 64}, engine::Vec2{}, true);
    base.add<engine::Animator>();
    auto& trigger = base.add<BaseTrigger>();
    // The standing and the fallen eagle are two children in the same place, and the trigger gets a
    // reference to both. The fallen one starts hidden, so just one is seen.
    engine::Object& eagle = world.create("Eagle", &base);
    eagle.add<engine::SpriteRenderer>(world.graphics().sprite(art::kEagle)).cachedLayer =
        cached::kTerrain;
    engine::Object& fallen = world.create("Eagle Fallen", &base);
    fallen.add<engine::SpriteRenderer>(world.graphics().sprite(art::kEagleFallen)).cachedLayer =
        cached::kTerrain;
    fallen.setActive(false);
    trigger.eagle = eagle.ref();
    trigger.destroyedEagle = fallen.ref();
    // Despite its name this is a sound source, the base-fall sound made in AddPlayerObjects.
    trigger.Explosion = refOf(&fallSound);
    // Fortification brings back the base walls; this object has no extra pieces to show.
    world.create("Base Fortification", &field).add<BaseManager>();
}

}  // namespace

// The sounds come first because the tank and the base are handed references to them. The tank goes
// under the scene's scripts, the base and sounds under the field, and the controls under the
// canvas.
void AddPlayerObjects(LevelScene& scene) {
    engine::World& world = scene.world;
    engine::Object& sounds = world.create("Player Sounds", &scene.field);
    engine::AudioSource& move = addSound(sounds, "Sound - PlayerMove", sfx::kEngineMove, true);
    engine::AudioSource& death = addSound(sounds, "Sound - PlayerExplosion", sfx::kPlayerExplosion);
    engine::AudioSource& fall = addSound(sounds, "Sound - BaseFall", sfx::kBaseFall);

    engine::Object& tank = world.instantiate(PlayerTankTemplate(), PlayerTrigger::RespawnPoint(),
                                             engine::Quat::identity(), &scene.scripts);
    // The template knows nothing of this scene's sounds, so they are linked once the tank exists.
    // Both lookups are used unchecked and rely on buildPlayerTank putting these components on the
    // root.
    tank.get<PlayerController>()->playerMoveSound = refOf(&move);
    tank.get<PlayerTrigger>()->playerExplosion = refOf(&death);

    addBase(scene.field, fall);
    addControls(scene);
}

}  // namespace game
