// The level screen (scene 2): the field under the main camera inside the console, the side
// panel under its own camera, the UI (pause and menu buttons, the level banner, the in-game
// menu, the chooser, the continue offer), the cartridge opening, and the level's referee, map
// and start screen. Each subsystem adds its own objects, the score tally and the last screens
// too, and the in-game menu is wired to everything it moves and shows.
#include "game/content/LevelScene.h"

#include "engine/audio/Audio.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/combat/BorderTrigger.h"
#include "game/content/Advertising.h"
#include "game/content/Assets.h"
#include "game/content/Layers.h"
#include "game/content/LevelSceneParts.h"
#include "game/content/WorldTemplates.h"
#include "game/display/CameraAspect.h"
#include "game/display/ConsoleLayout.h"
#include "game/display/FieldScreenArea.h"
#include "game/display/SidePanelLayout.h"
#include "game/flow/GameLevelProgress.h"
#include "game/flow/GameOverSprite.h"
#include "game/flow/GameStart.h"
#include "game/flow/InterfaceLevelsNDLifes.h"
#include "game/frontend/ControlsHint.h"
#include "game/frontend/DisableMenuPause.h"
#include "game/frontend/LevelChooserKeys.h"
#include "game/frontend/MenuNavigate.h"
#include "game/frontend/Pause.h"
#include "game/player/ControlLooks.h"
#include "game/player/Joystick.h"
#include "game/world/Loader.h"
#include "game/world/Map.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

// AddBorder moves each shape's centre out by half of this, so the inner face stays on the field's
// edge whatever the thickness; a change here only makes the shapes reach further outwards.
constexpr float kBorderThickness = 32.f;

// Only the clip is set here; nothing is played. The tag is optional, and a null one leaves the
// object untagged. The object is returned so that a caller can reach its AudioSource, as
// AddStartScreen does for the start tune.
Object& Sound(engine::World& world, const char* name, const char* clip, const char* tag = nullptr) {
    Object& o = world.create(name);
    if (tag) o.setTag(tag);
    o.add<engine::AudioSource>().clip = clip;
    return o;
}

// Four shapes just outside the field stop the tanks' bullets at its edge, where the console's
// screen ends.
void AddBorder(Object& field) {
    struct Side {
        const char* name;
        Vec2 centre, size;
    };
    // With a thickness of 32, half is 16: the left shape is centred on x = -16 and covers -32 to
    // 0, so it meets the field without overlapping it. The span adds 32 at both ends, 64 in all,
    // which makes neighbouring shapes overlap in the corners and leaves no gap there for a bullet.
    const float half = kBorderThickness / 2, span = kFieldSide + 2 * kBorderThickness;
    for (const Side& side :
         {Side{"Border Left", {-half, kFieldCentre}, {kBorderThickness, span}},
          Side{"Border Right", {kFieldSide + half, kFieldCentre}, {kBorderThickness, span}},
          Side{"Border Bottom", {kFieldCentre, -half}, {span, kBorderThickness}},
          Side{"Border Top", {kFieldCentre, kFieldSide + half}, {span, kBorderThickness}}}) {
        Object& o = field.world().create(side.name, &field);
        // The layer decides what the shape can touch: bullets meet the border, while tanks pass it
        // by, since their movement is decided on the level grid.
        o.setLayer(layers::kBorder);
        o.transform().setPosition({side.centre.x, side.centre.y, 0});
        o.add<engine::TriggerBox>(side.size, Vec2{}, true);
        o.add<BorderTrigger>();
    }
}

// Starts below the field, hidden by the console, and rises into the middle of it. It stands
// on the console, which the big controls move with the camera.
Object& AddGameOverBanner(Object& console) {
    Object& banner = console.world().create("GameOverSprite", &console);
    // The start is exactly GameOverSprite::kRise below the field's centre, so a changed rise moves
    // the starting point with it. The z of -5 keeps the text behind the console's pieces, which
    // stand at -10 to -12 and cover it until it has risen past them.
    banner.transform().setPosition({kFieldCentre - 30, kFieldCentre - GameOverSprite::kRise, -5});
    auto& text = banner.add<engine::WorldText>();
    text.text = "GAME OVER";
    text.font = "pixel";
    text.height = 48;
    text.color = engine::Color::rgb8(228, 52, 32);
    banner.add<GameOverSprite>();
    return banner;
}

// The canvas is the level camera's: it is drawn while that camera is on.
Object& Canvas(engine::World& world, engine::Camera& camera) {
    Object& canvas = world.create("Canvas");
    auto& c = canvas.add<engine::Canvas>();
    c.referenceResolution = {1280, 720};
    c.camera = engine::refOf(&camera);
    // BuildLevelScene fetches this component straight after the canvas is made and hands it to
    // BuildUi, and WireLayouts finds it again through the canvas, so it has to be added here.
    canvas.add<ControlLooks>();
    return canvas;
}

// ---- the level's own components ----

void AddMap(engine::World& world, Object& field, const LevelUi& ui) {
    // Loader and Map share one object, and the map reaches its loader through a reference. The
    // field's object is passed as MapTransform.
    Object& o = world.create("Map");
    auto& loader = o.add<Loader>();
    loader.blocks = LevelBlocks();
    auto& map = o.add<Map>();
    map.loader = engine::refOf(&loader);
    map.Pause = engine::refOf(ui.pause);
    map.Menu = engine::refOf(ui.menu);
    map.MapTransform = field.ref();
}

Pause& AddPause(engine::World& world, const LevelUi& ui) {
    Object& o = world.create("Pause");
    auto& pause = o.add<Pause>();
    auto& jingle = o.add<engine::AudioSource>();
    jingle.clip = sfx::kPauseJingle;
    pause.soundPause = engine::refOf(&jingle);
    pause.pauseSprite = ui.pausePicture->ref();
    pause.pauseButtonClicked = ui.pausePressed->ref();
    pause.BigPauseButtonClicked = ui.pausePressedBig->ref();
    pause.pauseButton = engine::refOf(ui.pause);
    // The handler keeps a reference to the component that the world's object holds, not to a local
    // copy, so it still works after this function has returned.
    ui.pause->onClick.bind([&pause] { pause.ButtonClicked(); });
    // MenuNavigate sits on the same object as Pause; BuildLevelScene relies on this when it looks
    // the menu up through pause.object().
    o.add<MenuNavigate>();
    return pause;
}

void AddReferee(engine::World& world, const LevelUi& ui, const LevelScene& scene, Object& banner) {
    Object& o = world.create("GameLevelProgress");
    auto& referee = o.add<GameLevelProgress>();
    // AddTallyObjects supplies screenScore, so this function can only run after it; before that
    // there is no tally to refer to.
    referee.ScreenScore = ui.screenScore->ref();
    // The play controller is the one part here that may be missing, and the referee then gets an
    // empty reference. The others are dereferenced unchecked and must exist by now.
    referee.PlayController = scene.playController ? scene.playController->ref() : nullptr;
    referee.GameOverSprite = banner.ref();
    referee.adsMenu = ui.adsMenu->ref();
    referee.menuBtn = engine::refOf(ui.menu);
    referee.pauseBtn = engine::refOf(ui.pause);
    ui.adsYes->onClick.bind([&referee] { referee.adsYes(); });
    ui.adsNo->onClick.bind([&referee] { referee.adsNo(); });
}

void AddStartScreen(engine::World& world, const LevelUi& ui, const LevelScene& scene,
                    const CartridgeOpening& opening) {
    Object& o = world.create("GameStart");
    auto& start = o.add<GameStart>();
    start.StartLevel = ui.banner->ref();
    start.menuBackground = ui.menuBackground->ref();
    start.menuChangeLevel = ui.menuChangeLevel->ref();
    start.menuButton = engine::refOf(ui.menu);
    start.pauseButton = engine::refOf(ui.pause);
    start.Fire = engine::refOf(scene.fire);
    start.FireTILLENDOFTIMES = engine::refOf(scene.fireTillEnd);
    start.currLevel = engine::refOf(ui.bannerText);
    // The scripts' object is still switched off at this point; GameStart receives it along with
    // the screens and controls it works with.
    start.Scripts = scene.scripts.ref();
    start.GameStartSound = engine::refOf(
        Sound(world, "Sound - GameStart", sfx::kStartTune).get<engine::AudioSource>());
    start.ScriptStartCartridgeMove = opening.script->ref();
    start.Fst = ui.worldLooks[0]->ref();
    start.Snd = ui.worldLooks[1]->ref();
    start.Trd = ui.worldLooks[2]->ref();
    start.Upper = ui.upper->ref();
    start.Bottom = ui.bottom->ref();
    start.ButtonsForPeople = ui.buttonsForPeople->ref();
}

// The hint comes with play, on the first level ever played.
void AddHintOnFirstPlay(const LevelScene& scene, const LevelUi& ui) {
    // As a child of the scripts' object, the hint's component stays inactive until that object is
    // switched on.
    Object& o = scene.world.create("Controls Hint", &scene.scripts);
    auto& hint = o.add<ControlsHint>();
    hint.hint = ui.hint->ref();
    hint.keyLegends = ui.hintKeys->ref();
    hint.stick = engine::refOf(scene.stick);
}

// Once the tally shows, the menu and pause buttons are done with.
void AddDisableMenuPause(const LevelUi& ui, const CartridgeOpening& opening) {
    // Hanging under the tally's object ties this component to it: it cannot be active while the
    // tally is hidden.
    Object& o = ui.screenScore->world().create("DisableMenuPause", ui.screenScore);
    auto& disable = o.add<DisableMenuPause>();
    disable.menuBtn = engine::refOf(ui.menu);
    disable.pauseBtn = engine::refOf(ui.pause);
    disable.Catrige1 = engine::refOf(opening.cartridges[0]);
    disable.Catrige2 = engine::refOf(opening.cartridges[1]);
    disable.Catrige3 = engine::refOf(opening.cartridges[2]);
}

// What follows the camera's size and the controls' layout.
void WireLayouts(const LevelConsole& console, const LevelUi& ui, MenuNavigate& menu) {
    ConsoleLayout& layout = *console.layout;
    // The canvas is found as the parent of the menu button's object, so that button must stay a
    // direct child of the canvas. Wrapping it in another node would make this lookup miss.
    layout.canvas = engine::refOf(ui.menu->object().parent()->get<engine::Canvas>());
    auto* screen = ui.fieldScreen->get<FieldScreenArea>();
    screen->levelCamera = engine::refOf(console.main);
    SidePanelLayout& panel = *console.sidePanel;
    CameraAspect& aspect = *console.aspect;
    // The aspect component sees the menu only through its ButtonLayoutSwitch side, while the
    // reference still belongs to the menu's own object.
    aspect.bigButtons = menu.object().refTo<ButtonLayoutSwitch>(menu);
    aspect.gameStart2 = ui.banner->ref();
    // The captured references name components held by the world's objects, and screen is a copied
    // pointer, so the handler outlives the local LevelConsole and LevelUi structs.
    aspect.OnSized.bind([&layout, &panel, screen] {
        layout.Fit();
        panel.Fit();
        screen->Fit();
    });
    ControlLooks& looks = *layout.canvas->object().get<ControlLooks>();
    menu.OnButtonsLayout.bind([&layout, &looks, screen](bool big) {
        // The controls are switched first, so both fits run with the chosen set already showing.
        // The side panel is not fitted again here; that happens only when the camera is sized.
        looks.Show(big);
        layout.Fit();
        screen->Fit();
    });
}

}  // namespace

// The order matters, because each step uses what earlier ones made: the canvas needs the console's
// camera, the pause needs the UI, and the opening needs both console and pause. The structs are
// local and only carry pointers between the steps, while the objects stay in the world.
void BuildLevelScene(engine::World& world) {
    LevelConsole console = BuildConsole(world);
    Object& field = world.create("Field");
    AddBorder(field);
    Object& banner = AddGameOverBanner(*console.console);
    Sound(world, "Sound - BrickHitted", sfx::kBrickHit, "BrickHitted");
    Sound(world, "Sound - InvulBrickHitted", sfx::kSteelHit, "InvulBrickHitted");

    Object& canvas = Canvas(world, *console.main);
    ControlLooks& looks = *canvas.get<ControlLooks>();
    LevelUi ui = BuildUi(canvas, looks);
    AddMap(world, field, ui);
    Pause& pause = AddPause(world, ui);

    Object& scripts = world.create("Scripts");
    // Switched off before anything is added under it, so that its children do not become active
    // while the scene is still being built.
    scripts.setActive(false);
    LevelScene scene{world, field, scripts, canvas, *console.hud, looks};
    AddPlayerObjects(scene);
    AddEnemyObjects(scene);
    AddBonusObjects(scene);
    // This fills the one UI pointer that BuildUi leaves to a later step; the referee and
    // AddDisableMenuPause both dereference it below.
    ui.screenScore = &AddTallyObjects(scene, *ui.loading);
    AddHintOnFirstPlay(scene, ui);

    CartridgeOpening opening = BuildCartridgeOpening(world, console, pause);
    AddReferee(world, ui, scene, banner);
    AddStartScreen(world, ui, scene, opening);
    AddDisableMenuPause(ui, opening);
    MenuNavigate& menu = *pause.object().get<MenuNavigate>();
    // The menu is wired once everything it is handed exists: UI, console, scene and banner.
    WireMenu(menu, ui, console, scene, banner);
    WireLayouts(console, ui, menu);
    AddAdvertising(world);
}

}  // namespace game
