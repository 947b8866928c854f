// The cartridge opening of the level chooser: three cartridges above the console, the one of
// the world being played in the middle. It drops, followed by the cartridge camera, until it
// stands in the console's slot; the label of its world flashes; the camera glides down to
// the console and the main camera, with the console's controls and the chooser, takes over.
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/world/World.h"
#include "game/content/Assets.h"
#include "game/content/LevelSceneParts.h"
#include "game/display/CamGiro.h"
#include "game/frontend/CameraOnCartridge.h"
#include "game/frontend/Pause.h"
#include "game/frontend/WaitTillCameraOnCartridge.h"

namespace game {

namespace {

using engine::Object;

constexpr int kDropFrames = 16;  // frames of the cartridge's fall
constexpr float kStart = kFieldCentre + CameraOnCartridge::kStopAbove +
                         CameraOnCartridge::kDrop * kDropFrames;  // the cartridges' height
constexpr float kApart = 330;                                     // between two cartridges
constexpr float kZoomedIn = 300;  // the cartridge camera's size at first

// A cartridge with its label: the world's number on the sticker.
Object& Cartridge(engine::World& world, const char* name, float x, CartridgeOpening& o, int i) {
    Object& cartridge = world.create(name);
    cartridge.transform().setPosition({x, kStart, 100});
    o.cartridges[i] =
        &cartridge.add<engine::SpriteRenderer>(world.graphics().sprite(art::kCartridgeShell));
    Object& label = world.create("Label", &cartridge);
    label.transform().setLocalPosition({0, 8, -1});
    auto& text = label.add<engine::WorldText>();
    text.font = "pixel";
    text.height = 96;
    text.color = engine::Color::black();  // until the opening labels it
    o.labels[i] = &text;
    return cartridge;
}

// The label flashes a few times once the cartridge is in, then stays.
void AddFlash(engine::WorldText& label) {
    auto& animator = label.object().add<engine::Animator>();
    animator.setEnabled(false);
    animator.addRule([&label, since = -1.0](engine::Animator& a) mutable {
        double now = a.world().time().time();
        if (since < 0) since = now;
        double t = now - since;
        label.setEnabled(t > 0.9 || static_cast<int>(t * 8) % 2 == 0);
    });
}

}  // namespace

CartridgeOpening BuildCartridgeOpening(engine::World& world, const LevelConsole& console,
                                       Pause& pause) {
    CartridgeOpening o;
    Cartridge(world, "Cartridge Left", kFieldCentre - kApart, o, 0);
    Object& dropping = Cartridge(world, "Cartridge", kFieldCentre, o, 1);
    Cartridge(world, "Cartridge Right", kFieldCentre + kApart, o, 2);
    AddFlash(*o.labels[1]);

    Object& cam = world.create("Cartridge Camera");
    cam.transform().setPosition({kFieldCentre, kStart, 0});
    o.camera = &cam.add<engine::Camera>();
    o.camera->orthoSize = kZoomedIn;
    cam.add<CamGiro>();  // a phone's tilt sways the view; the desktop has no gyroscope
    cam.setActive(false);

    Object& moves = world.create("Cartridge Moves");
    auto& moving = moves.add<CameraOnCartridge>();
    moving.mainCam = engine::refOf(console.main);
    moving.forCartridge = engine::refOf(o.camera);
    moving.Cartridge = dropping.ref();
    moves.setActive(false);
    o.cartridgeScript = &moves;

    Object& script = world.create("ScriptStartCartridgeMove");
    auto& opening = script.add<WaitTillCameraOnCartridge>();
    opening.frstC = engine::refOf(o.labels[0]);
    opening.scndC = engine::refOf(o.labels[1]);
    opening.thrdC = engine::refOf(o.labels[2]);
    opening.ScriptCartridge = moves.ref();
    opening.AnimatorObject = o.labels[1]->object().ref();
    opening.mainCam = console.main->object().ref();
    opening.CartridgeCam = cam.ref();
    opening.scriptPause = engine::refOf(&pause);
    script.setActive(false);
    o.script = &script;
    return o;
}

}  // namespace game
