// The level camera, the side panel under its own camera, and the console around the field:
// a plate that fills the camera's view, the bezel, the name, the power light, the speaker and
// the screws, laid out for the screen's shape once the camera is sized.
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/world/World.h"
#include "game/content/Assets.h"
#include "game/content/LevelSceneParts.h"
#include "game/content/WorldTemplates.h"
#include "game/display/CachedLayers.h"
#include "game/display/Camera3d.h"
#include "game/display/CameraAspect.h"
#include "game/display/ConsoleLayout.h"
#include "game/display/SidePanelLayout.h"
#include "game/flow/InterfaceAI.h"
#include "game/flow/InterfaceLevelsNDLifes.h"

namespace game {

namespace {

using engine::Object;

constexpr float kHudCentreY = 722;
constexpr float kHudHalfHeight = 110;
constexpr float kHudLeft = InterfaceAI::kLeft - 8;  // the first icon's left edge

const engine::Sprite* SpriteOf(engine::World& world, const char* name) {
    return world.graphics().sprite(name);
}

engine::SpriteRenderer& Piece(Object& console, const char* name, const char* sprite, float z) {
    Object& o = console.world().create(name, &console);
    o.transform().setLocalPosition({0, 0, z});
    auto& renderer = o.add<engine::SpriteRenderer>(SpriteOf(console.world(), sprite));
    renderer.cachedLayer = cached::kConsole;
    return renderer;
}

engine::WorldText& HudLine(Object& hud, const char* name, const char* icon, float y) {
    engine::World& world = hud.world();
    Object& picture = world.create(std::string(name) + " Icon", &hud);
    picture.transform().setPosition({InterfaceAI::kLeft + 8, y, 0});
    picture.add<engine::SpriteRenderer>(SpriteOf(world, icon)).cachedLayer = cached::kConsole;
    Object& line = world.create(name, &hud);
    line.transform().setPosition({InterfaceAI::kLeft + 36, y, 0});
    auto& text = line.add<engine::WorldText>();
    text.font = "pixel";
    text.height = 26;
    text.align = engine::TextAlign::Left;
    text.cachedLayer = cached::kConsole;
    return text;
}

// The panel and its camera hang under the level camera: the big controls move them with it,
// and the cartridge opening switches them off with it.
void AddSidePanel(Object& main, LevelConsole& c) {
    engine::World& world = main.world();
    Object& cam = world.create("HUD Camera", &main);
    cam.transform().setPosition({kHudLeft + 160, kHudCentreY, 0});
    auto& camera = cam.add<engine::Camera>();
    camera.orthoSize = kHudHalfHeight;
    camera.depth = 1;
    camera.clearBackground = false;
    auto& layout = cam.add<SidePanelLayout>();
    layout.levelCamera = engine::refOf(c.main);
    layout.panelCamera = engine::refOf(&camera);
    layout.panelLeft = kHudLeft;
    layout.panelHeight = 2 * kHudHalfHeight;
    c.hudCamera = &camera;
    c.sidePanel = &layout;

    Object& hud = world.create("HUD", &main);
    hud.transform().setPosition({0, 0, 0});
    hud.add<InterfaceAI>().InterfAITank = &EnemyIconTemplate();
    auto& counters = hud.add<InterfaceLevelsNDLifes>();
    counters.PlayerLifes = engine::refOf(&HudLine(hud, "PlayerLifes", art::kHudLife, 695));
    counters.CurrentLevel = engine::refOf(&HudLine(hud, "CurrentLevel", art::kHudFlag, 645));
    c.hud = &hud;
}

void AddConsolePieces(Object& console, LevelConsole& c) {
    ConsoleLayout& layout = *c.layout;
    c.screen = &Piece(console, "ConsoleScreen", art::kConsoleScreen, -10);
    layout.screen = engine::refOf(c.screen);
    const char* plates[4] = {"Plate Above", "Plate Below", "Plate Left", "Plate Right"};
    for (size_t i = 0; i < 4; ++i)
        layout.plate[i] = engine::refOf(&Piece(console, plates[i], art::kConsolePlate, -10));
    const char* edges[4][2] = {{"Edge Top", art::kConsoleEdgeLight},
                               {"Edge Bottom", art::kConsoleEdgeDark},
                               {"Edge Left", art::kConsoleEdgeLight},
                               {"Edge Right", art::kConsoleEdgeDark}};
    for (size_t i = 0; i < 4; ++i)
        layout.edges[i] = engine::refOf(&Piece(console, edges[i][0], edges[i][1], -11));
    for (size_t i = 0; i < 4; ++i)
        layout.screws[i] = Piece(console, "Screw", art::kConsoleScrew, -11).object().ref();
    layout.name = Piece(console, "Name", art::kConsoleName, -11).object().ref();
    layout.speaker = Piece(console, "Speaker", art::kConsoleSpeaker, -11).object().ref();
    Object& light = Piece(console, "Power Light", art::kConsoleLightOn, -12).object();
    layout.light = light.ref();
    c.powerLight = &light;
}

}  // namespace

LevelConsole BuildConsole(engine::World& world) {
    LevelConsole c;
    Object& main = world.create("Main Camera");
    main.transform().setPosition({kFieldCentre, kFieldCentre, 0});
    c.main = &main.add<engine::Camera>();
    c.main->orthoSize = 450;
    c.main->cachedLayer = cached::kTerrain;  // its black is the ground's
    // The side panel first: its icons are made before the big controls may move it.
    AddSidePanel(main, c);

    Object& console = world.create("Console");
    console.transform().setPosition(main.transform().position());
    c.console = &console;
    console.add<Camera3d>().player = main.ref();
    c.aspect = &console.add<CameraAspect>();
    c.aspect->camera = engine::refOf(c.main);
    c.layout = &console.add<ConsoleLayout>();
    c.layout->levelCamera = engine::refOf(c.main);
    AddConsolePieces(console, c);
    return c;
}

}  // namespace game
