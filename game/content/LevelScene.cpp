// The level screen (scene 2): the field under the main camera inside the console frame, the
// side panel under its own camera, the UI (pause and menu buttons, the level banner with
// its curtains, the continue offer), and the level's referee, map and start screen. Each
// subsystem adds its own objects at the end, the score tally and the last screens too.
#include "game/content/LevelScene.h"

#include "engine/audio/Audio.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/combat/BorderTrigger.h"
#include "game/content/Assets.h"
#include "game/content/Layers.h"
#include "game/content/WorldTemplates.h"
#include "game/display/CameraAspect.h"
#include "game/display/SidePanelLayout.h"
#include "game/flow/GameLevelProgress.h"
#include "game/flow/GameOverSprite.h"
#include "game/flow/GameStart.h"
#include "game/flow/InterfaceAI.h"
#include "game/flow/InterfaceLevelsNDLifes.h"
#include "game/frontend/MenuNavigate.h"
#include "game/frontend/Pause.h"
#include "game/localisation/ADSLocalisation.h"
#include "game/localisation/GameLocalisation.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/localisation/TextKeys.h"
#include "game/world/Loader.h"
#include "game/world/Map.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using text::Key;

constexpr float kFieldSide = 26 * 32.f;         // 832 world units
constexpr float kFieldCentre = kFieldSide / 2;  // 416
constexpr float kBorderThickness = 32.f;
constexpr Vec2 kCentre{0.5f, 0.5f};

// ---- helpers ----

const engine::Sprite* SpriteOf(engine::World& world, const char* name) {
    return world.graphics().sprite(name);
}

Object& Sound(engine::World& world, const char* name, const char* clip, const char* tag = nullptr) {
    Object& o = world.create(name);
    if (tag) o.setTag(tag);
    o.add<engine::AudioSource>().clip = clip;
    return o;
}

// A UI element hanging at `anchor` of its parent, its pivot moved by `position`.
Object& UiNode(Object& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position = {},
               Vec2 pivot = kCentre) {
    Object& o = parent.world().create(name, &parent);
    o.add<engine::UiRect>(anchor, size, pivot);
    o.transform().setLocalPosition({position.x, position.y, 0});
    return o;
}

// A UI element covering its whole parent.
Object& UiFill(Object& parent, const char* name) {
    Object& o = parent.world().create(name, &parent);
    auto& rect = o.add<engine::UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    return o;
}

engine::UiText& Text(Object& parent, const char* name, const std::string& text, Vec2 anchor,
                     Vec2 size, Vec2 position, float fontSize,
                     engine::Color colour = engine::Color::white()) {
    Object& o = UiNode(parent, name, anchor, size, position);
    auto& t = o.add<engine::UiText>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = colour;
    return t;
}

engine::UiButton& Button(Object& parent, const char* name, const char* sprite, Vec2 anchor,
                         Vec2 size, Vec2 position) {
    Object& o = UiNode(parent, name, anchor, size, position);
    o.add<engine::UiImage>(SpriteOf(parent.world(), sprite));
    return o.add<engine::UiButton>();
}

// A pressed-state picture over its button, shown by the button's owner.
Object& PressedImage(Object& button, const char* name, const char* sprite) {
    Object& o = UiFill(button, name);
    o.add<engine::UiImage>(SpriteOf(button.world(), sprite)).raycastTarget = false;
    o.setActive(false);
    return o;
}

// A scene text that carries its key and shows the key's text in the current language.
engine::UiText& LocalisedText(Object& parent, const char* name, const char* key, Vec2 anchor,
                              Vec2 size, Vec2 position, float fontSize,
                              engine::Color colour = engine::Color::white()) {
    engine::UiText& text = Text(parent, name, key, anchor, size, position, fontSize, colour);
    text.object().add<LocalisedUIText>();
    return text;
}

struct CaptionedButton {
    engine::UiButton* button;
    engine::UiText* caption;
};

// A button with a caption; the caption starts as `key`, for a screen's own localisation
// to fill in.
CaptionedButton TextButton(Object& parent, const char* name, const char* key, Vec2 position) {
    engine::UiButton& b = Button(parent, name, art::kButton, kCentre, {180, 56}, position);
    b.pressedSprite = SpriteOf(parent.world(), art::kButtonPressed);
    engine::UiText& caption =
        Text(b.object(), "Caption", key, kCentre, {180, 56}, {}, 26, engine::Color::black());
    return {&b, &caption};
}

// ---- world space ----

void AddCameras(engine::World& world) {
    Object& main = world.create("Main Camera");
    main.transform().setPosition({kFieldCentre, kFieldCentre, 0});
    auto& camera = main.add<engine::Camera>();
    camera.orthoSize = 450;
    main.add<CameraAspect>().camera = engine::refOf(&camera);
}

void AddConsoleFrame(engine::World& world) {
    Object& frame = world.create("Console Frame");
    frame.transform().setPosition({kFieldCentre, kFieldCentre, -10});
    frame.add<engine::SpriteRenderer>(SpriteOf(world, art::kConsoleFrame));
}

// Four shapes just outside the field stop the bullets at its edge.
void AddBorder(Object& field) {
    struct Side {
        const char* name;
        Vec2 centre, size;
    };
    const float half = kBorderThickness / 2, span = kFieldSide + 2 * kBorderThickness;
    for (const Side& side :
         {Side{"Border Left", {-half, kFieldCentre}, {kBorderThickness, span}},
          Side{"Border Right", {kFieldSide + half, kFieldCentre}, {kBorderThickness, span}},
          Side{"Border Bottom", {kFieldCentre, -half}, {span, kBorderThickness}},
          Side{"Border Top", {kFieldCentre, kFieldSide + half}, {span, kBorderThickness}}}) {
        Object& o = field.world().create(side.name, &field);
        o.setLayer(layers::kBorder);
        o.transform().setPosition({side.centre.x, side.centre.y, 0});
        o.add<engine::TriggerBox>(side.size, Vec2{}, true);
        o.add<BorderTrigger>();
    }
}

Object& AddGameOverBanner(engine::World& world) {
    // Starts below the field, hidden by the console frame, and rises into the middle of it.
    Object& banner = world.create("GameOverSprite");
    banner.transform().setPosition({kFieldCentre - 30, kFieldCentre - GameOverSprite::kRise, -5});
    auto& text = banner.add<engine::WorldText>();
    text.text = "GAME OVER";
    text.font = "pixel";
    text.height = 48;
    text.color = engine::Color::rgb8(228, 52, 32);
    banner.add<GameOverSprite>();
    return banner;
}

// ---- the side panel ----

constexpr float kHudCentreX = InterfaceAI::kLeft + 4.5f * InterfaceAI::kStep;
constexpr float kHudCentreY = 722;
constexpr float kHudHalfHeight = 110;

void AddHudCamera(engine::World& world) {
    Object& o = world.create("HUD Camera");
    o.transform().setPosition({kHudCentreX, kHudCentreY, 0});
    auto& cam = o.add<engine::Camera>();
    // A strip right of the field, at the main camera's scale on a 16:9 screen, between the
    // console's speaker grille above and the fire buttons below.
    cam.viewport = {0.77f, 0.45f, 0.23f, 2 * kHudHalfHeight / 900.f};
    cam.orthoSize = kHudHalfHeight;
    cam.depth = 1;
    cam.clearBackground = false;
    // On other shapes of screen the strip follows the field.
    if (Object* main = world.find("Main Camera")) {
        auto& layout = o.add<SidePanelLayout>();
        layout.levelCamera = engine::refOf(main->get<engine::Camera>());
        layout.panelCamera = engine::refOf(&cam);
    }
}

engine::WorldText& HudLine(Object& hud, const char* name, const char* icon, float y) {
    engine::World& world = hud.world();
    Object& picture = world.create(std::string(name) + " Icon", &hud);
    picture.transform().setPosition({InterfaceAI::kLeft + 8, y, 0});
    picture.add<engine::SpriteRenderer>(SpriteOf(world, icon));
    Object& line = world.create(name, &hud);
    line.transform().setPosition({InterfaceAI::kLeft + 36, y, 0});
    auto& text = line.add<engine::WorldText>();
    text.font = "pixel";
    text.height = 26;
    text.align = engine::TextAlign::Left;
    return text;
}

void FillHud(Object& hud) {
    hud.add<InterfaceAI>().InterfAITank = &EnemyIconTemplate();
    auto& counters = hud.add<InterfaceLevelsNDLifes>();
    counters.PlayerLifes = engine::refOf(&HudLine(hud, "PlayerLifes", art::kHudLife, 695));
    counters.CurrentLevel = engine::refOf(&HudLine(hud, "CurrentLevel", art::kHudFlag, 645));
}

// ---- the UI ----

struct LevelUi {
    engine::UiButton* pause = nullptr;
    engine::UiButton* menu = nullptr;
    Object* pausePressed = nullptr;
    Object* pausePressedBig = nullptr;
    Object* pausePicture = nullptr;
    Object* banner = nullptr;
    engine::UiText* bannerText = nullptr;
    Object* upper = nullptr;
    Object* bottom = nullptr;
    Object* worldLooks[3] = {};
    Object* menuBackground = nullptr;
    Object* menuChangeLevel = nullptr;
    Object* buttonsForPeople = nullptr;
    Object* cartridgeMove = nullptr;
    Object* adsMenu = nullptr;
    engine::UiButton* adsYes = nullptr;
    engine::UiButton* adsNo = nullptr;
    Object* screenScore = nullptr;
    Object* loading = nullptr;
};

Object& Canvas(engine::World& world) {
    Object& canvas = world.create("Canvas");
    auto& c = canvas.add<engine::Canvas>();
    c.referenceResolution = {1280, 720};
    return canvas;
}

void AddPauseAndMenuButtons(Object& canvas, LevelUi& ui) {
    // Below the console's name and power light, above the stick.
    ui.menu = &Button(canvas, "MenuButton", art::kMenuButton, {0, 1}, {88, 88}, {70, -190});
    PressedImage(ui.menu->object(), "Menu Pressed", art::kMenuButtonPressed);
    PressedImage(ui.menu->object(), "Menu Pressed Big", art::kMenuButtonBigPressed);
    ui.pause = &Button(canvas, "PauseButton", art::kPauseButton, {0, 1}, {88, 88}, {170, -190});
    ui.pausePressed = &PressedImage(ui.pause->object(), "Pause Pressed", art::kPauseButtonPressed);
    ui.pausePressedBig =
        &PressedImage(ui.pause->object(), "Pause Pressed Big", art::kPauseButtonBigPressed);
    ui.menu->interactable = ui.pause->interactable =
        false;  // the map and the start screen free them
}

// The word over the field while paused: red pixel letters in a white outline. Chinese,
// which the pixel letters cannot write, takes the plain font.
void AddPauseLabel(Object& canvas, LevelUi& ui) {
    constexpr float kLetterPixel = 7.5f;  // canvas units; a letter's cell is 8 of them high
    engine::UiText& word = LocalisedText(canvas, "PauseSprite", Key("Pause"), kCentre, {480, 80},
                                         {}, 8 * kLetterPixel, engine::Color::rgb8(232, 48, 40));
    word.font = "pixel";
    word.outline = engine::Color::white();
    word.outlineWidth = kLetterPixel / 2;
    word.object().get<LocalisedUIText>()->AdditionalSettingForUIText = {
        {Languages::Chinese, "sans", 56}};
    word.object().setActive(false);
    ui.pausePicture = &word.object();
}

// The banner over the field: two curtains that close from the top and the bottom, and the
// level number between them.
void AddLevelBanner(Object& canvas, LevelUi& ui) {
    const Vec2 curtain{461, 360};  // scaled 1.5 across, it covers the field's frame
    Object& banner = UiFill(canvas, "StartLevel");
    for (auto [name, anchor, target] : {std::tuple{"Upper", Vec2{0.5f, 1}, &ui.upper},
                                        std::tuple{"Bottom", Vec2{0.5f, 0}, &ui.bottom}}) {
        Object& c = UiNode(banner, name, anchor, {curtain.x, curtain.y * 2}, {}, anchor);
        c.add<engine::UiImage>(SpriteOf(canvas.world(), art::kCurtain),
                               engine::Color::rgb8(99, 99, 99))
            .raycastTarget = false;
        c.transform().setLocalScale({1.5f, 0, 1});
        *target = &c;
    }
    // Light pixel letters read on the dark curtains.
    ui.bannerText = &Text(banner, "currLevel", "", kCentre, {400, 60}, {}, 48,
                          engine::Color::rgb8(240, 240, 240));
    ui.bannerText->font = "pixel";
    for (int w = 0; w < 3; ++w) {
        ui.worldLooks[w] =
            &UiFill(banner, (std::string("World Look ") + std::to_string(w + 1)).c_str());
        ui.worldLooks[w]->setActive(false);
    }
    ui.banner = &banner;
}

// The in-game menu's panels, filled by the in-game menu and the chooser; hidden in play.
void AddMenuPanels(Object& canvas, LevelUi& ui) {
    Object& background = UiFill(canvas, "menuBackground");
    background.add<engine::UiImage>(nullptr, engine::Color{0, 0, 0, 0.75f});
    background.setActive(false);
    Object& chooser = UiNode(canvas, "menuChangeLevel", kCentre, {560, 480});
    chooser.add<engine::UiImage>(SpriteOf(canvas.world(), art::kPanel));
    LocalisedText(chooser, "Title", Key("SelectLevel"), {0.5f, 1}, {500, 50}, {0, -40}, 32);
    chooser.setActive(false);
    Object& people = UiFill(canvas, "ButtonsForPeople");
    people.setActive(false);
    Object& cartridges = UiFill(canvas, "ScriptStartCartridgeMove");
    cartridges.setActive(false);
    ui.menuBackground = &background;
    ui.menuChangeLevel = &chooser;
    ui.buttonsForPeople = &people;
    ui.cartridgeMove = &cartridges;
}

// Its texts are filled by the offer's own localisation when it first shows; the question
// has room for two lines.
void AddContinueOffer(Object& canvas, LevelUi& ui) {
    Object& offer = UiNode(canvas, "adsMenu", kCentre, {560, 280});
    offer.add<engine::UiImage>(SpriteOf(canvas.world(), art::kPanel));
    engine::UiText& question =
        Text(offer, "Question", Key("WatchADS"), {0.5f, 1}, {480, 96}, {0, -78}, 28);
    auto [yes, yesCaption] = TextButton(offer, "adsYesBtn", Key("Yes"), {-110, -60});
    auto [no, noCaption] = TextButton(offer, "adsNoBtn", Key("No"), {110, -60});
    ui.adsYes = yes;
    ui.adsNo = no;
    auto& texts = offer.add<ADSLocalisation>();
    texts.adsMenu = engine::refOf(&question);
    texts.adsYesBtn = engine::refOf(yesCaption);
    texts.adsNoBtn = engine::refOf(noCaption);
    offer.setActive(false);
    ui.adsMenu = &offer;
}

// The loading indicator, shown before the screen changes.
void AddLoading(Object& canvas, LevelUi& ui) {
    Object& loading = UiNode(canvas, "Loading", {1, 0}, {64, 64}, {-60, 60});
    loading.add<engine::UiImage>(SpriteOf(canvas.world(), art::kLoadingStill)).raycastTarget =
        false;
    loading.setActive(false);
    ui.loading = &loading;
}

LevelUi BuildUi(Object& canvas) {
    LevelUi ui;
    AddPauseAndMenuButtons(canvas, ui);
    AddPauseLabel(canvas, ui);
    AddLevelBanner(canvas, ui);
    AddMenuPanels(canvas, ui);
    AddContinueOffer(canvas, ui);
    AddLoading(canvas, ui);
    return ui;
}

// ---- the level's own components ----

void AddMap(engine::World& world, Object& field, const LevelUi& ui) {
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
    ui.pause->onClick.bind([&pause] { pause.ButtonClicked(); });
    auto& menu = o.add<MenuNavigate>();
    menu.scriptPause = engine::refOf(&pause);
    menu.Loading = ui.loading->ref();
    // The in-game menu's texts; its entries and switches are not on the screen yet, but
    // its creation already applies the stored sound and big-button settings.
    o.add<GameLocalisation>();
    return pause;
}

void AddReferee(engine::World& world, const LevelUi& ui, const LevelScene& scene, Object& banner) {
    Object& o = world.create("GameLevelProgress");
    auto& referee = o.add<GameLevelProgress>();
    referee.ScreenScore = ui.screenScore->ref();
    referee.PlayController = scene.playController ? scene.playController->ref() : nullptr;
    referee.GameOverSprite = banner.ref();
    referee.adsMenu = ui.adsMenu->ref();
    referee.menuBtn = engine::refOf(ui.menu);
    referee.pauseBtn = engine::refOf(ui.pause);
    ui.adsYes->onClick.bind([&referee] { referee.adsYes(); });
    ui.adsNo->onClick.bind([&referee] { referee.adsNo(); });
}

void AddStartScreen(engine::World& world, const LevelUi& ui, const LevelScene& scene) {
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
    start.Scripts = scene.scripts.ref();
    start.GameStartSound = engine::refOf(
        Sound(world, "Sound - GameStart", sfx::kStartTune).get<engine::AudioSource>());
    start.ScriptStartCartridgeMove = ui.cartridgeMove->ref();
    start.Fst = ui.worldLooks[0]->ref();
    start.Snd = ui.worldLooks[1]->ref();
    start.Trd = ui.worldLooks[2]->ref();
    start.Upper = ui.upper->ref();
    start.Bottom = ui.bottom->ref();
    start.ButtonsForPeople = ui.buttonsForPeople->ref();
}

}  // namespace

void BuildLevelScene(engine::World& world) {
    AddCameras(world);
    AddConsoleFrame(world);
    Object& field = world.create("Field");
    AddBorder(field);
    Object& banner = AddGameOverBanner(world);
    Sound(world, "Sound - BrickHitted", sfx::kBrickHit, "BrickHitted");
    Sound(world, "Sound - InvulBrickHitted", sfx::kSteelHit, "InvulBrickHitted");

    AddHudCamera(world);
    Object& hud = world.create("HUD");
    FillHud(hud);

    Object& canvas = Canvas(world);
    LevelUi ui = BuildUi(canvas);
    AddMap(world, field, ui);
    AddPause(world, ui);

    Object& scripts = world.create("Scripts");
    scripts.setActive(false);
    LevelScene scene{world, field, scripts, canvas, hud};
    AddPlayerObjects(scene);
    AddEnemyObjects(scene);
    AddBonusObjects(scene);
    ui.screenScore = &AddTallyObjects(scene, *ui.loading);

    AddReferee(world, ui, scene, banner);
    AddStartScreen(world, ui, scene);
}

}  // namespace game
