// The in-game menu's wiring: what it shows and hides, what the big-button switch moves,
// which of its operations each button of the menu, the questions and the chooser calls, and
// the texts its localisation fills.
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/content/Assets.h"
#include "game/content/LevelScene.h"
#include "game/content/LevelSceneParts.h"
#include "game/content/UiParts.h"
#include "game/flow/InterfaceLevelsNDLifes.h"
#include "game/frontend/LevelChooserKeys.h"
#include "game/frontend/MenuNavigate.h"
#include "game/frontend/Pause.h"
#include "game/localisation/GameLocalisation.h"
#include "game/player/Joystick.h"
#include "game/world/UserLevel.h"

namespace game {

namespace {

void WireShownObjects(MenuNavigate& menu, const LevelUi& ui, const LevelScene& scene) {
    menu.menuBackground = ui.menuBackground->ref();
    menu.menuUI = ui.menuUI->ref();
    menu.menuAreUSure = ui.menuAreUSure->ref();
    menu.menuPlayLevelAgain = ui.menuPlayLevelAgain->ref();
    menu.menuChangeLevel = ui.menuChangeLevel->ref();
    menu.ButtonsForPeople = ui.buttonsForPeople->ref();
    menu.menuADS = ui.adsMenu->ref();
    menu.Loading = ui.loading->ref();
    menu.PauseButton = engine::refOf(ui.pause);
    menu.MenuButton = engine::refOf(ui.menu);
    menu.Continue = engine::refOf(ui.continueEntry);
    menu.Fire = engine::refOf(scene.fire);
    menu.FireTILLENDOFTIMES = engine::refOf(scene.fireTillEnd);
    menu.scriptPause = engine::refOf(menu.object().get<Pause>());
    menu.scriptJoystick = engine::refOf(scene.stick);
    menu.TextSound = engine::refOf(ui.textSound);
    menu.TextVibro = engine::refOf(ui.textVibro);
    menu.TextButtons = engine::refOf(ui.textButtons);
}

void WireMovedObjects(MenuNavigate& menu, const LevelUi& ui, const LevelConsole& console,
                      const LevelScene& scene, engine::Object& gameOverBanner) {
    engine::World& world = scene.world;
    menu.ConsoleScreen = engine::refOf(console.screen);
    menu.ConsoleScreenStandart = world.graphics().sprite(art::kConsoleScreen);
    menu.ConsoleScreenBig = world.graphics().sprite(art::kConsoleScreenBig);
    menu.canvas = scene.canvas.ref();
    menu.mainCameraLook = console.main->object().ref();
    menu.interfacePos = scene.hud.ref();
    // The tally, the game-over and the high-score screens stand on the field in world space,
    // where the field does not move (the camera does): the offsets of `scoreScreen`,
    // `gameOverScreen` and `recordScreen` would push them off the console's screen in the big
    // layout, so those three stay unset here. The banner stands on the console, which follows
    // the camera, and keeps near the field's middle.
    menu.gameoverSprite = gameOverBanner.ref();
    menu.pauseSprite = ui.pausePicture->ref();
    if (engine::Object* start = world.find("GameStart")) menu.gameStart = start->ref();
    if (scene.fire) menu.FireButton1 = scene.fire->object().ref();
    if (scene.fireTillEnd) menu.FireButton2 = scene.fireTillEnd->object().ref();
}

void Bind(engine::UiButton* button, std::function<void()> handler) {
    if (button) button->onClick.bind(std::move(handler));
}

void WireButtons(MenuNavigate& m, const LevelUi& ui, const LevelScene& scene) {
    Bind(ui.menu, [&m] { m.MenuClicked(); });
    Bind(ui.continueEntry, [&m] { m.ButtonContinue(); });
    Bind(ui.playAgain, [&m] { m.PlayAgainThisLevel(); });
    Bind(ui.playAgainYes, [&m] { m.PlayAgainThisLevelYesButton(); });
    Bind(ui.playAgainNo, [&m] { m.AreUSureNo(); });
    Bind(ui.selectLevel, [&m] { m.ChangeLevel(); });
    Bind(ui.changeWorld, [&m] { m.ChangeCartridge(); });
    // A level of the player's own has no world whose levels to choose.
    if (PlaysUserLevel())
        for (engine::UiButton* entry : {ui.selectLevel, ui.changeWorld})
            if (entry) entry->interactable = false;
    Bind(ui.soundSwitch, [&m] { m.SoundToogle(); });
    Bind(ui.vibroSwitch, [&m] { m.VibroToogle(); });
    // A switch with the menu open also swaps the menu button's pressed picture.
    Bind(ui.bigSwitch, [&m] {
        m.bigButtons();
        m.SwitchBSMenuButton();
    });
    Bind(ui.closeGame, [&m] { m.closeGame(); });
    Bind(ui.areUSureYes, [&m] { m.AreUSureYes(); });
    Bind(ui.areUSureNo, [&m] { m.AreUSureNo(); });
    Bind(ui.choose, [&m] { m.ChooseBtn_forPeople(); });
    // A level's button starts its level through the side panel's counters; the last button
    // goes back to the cartridges.
    auto* counters = scene.hud.get<InterfaceLevelsNDLifes>();
    if (counters) counters->ButtonClicked = [&m] { m.PlayAgainThisLevelYesButton(); };
    for (size_t i = 0; i + 1 < ui.levelButtons.size(); ++i) {
        std::string number = ui.levelButtons[i]->object().name();
        Bind(ui.levelButtons[i], [counters, number] {
            if (counters) counters->ButtonClick(number);
        });
    }
    if (!ui.levelButtons.empty()) Bind(ui.levelButtons.back(), [&m] { m.ChangeCartridge(); });
}

// The keyboard and the pad: the menu's panels are menus of their own, each starting on its
// safest button; the chooser moves its own choice; M and Start press the menu button.
void WireKeys(MenuNavigate& menu, const LevelUi& ui) {
    auto group = [](engine::Object& panel, engine::UiButton* first) -> engine::UiNavGroup& {
        auto& g = panel.add<engine::UiNavGroup>();
        g.first = engine::refOf(first);
        return g;
    };
    group(*ui.menuUI, ui.continueEntry);
    group(*ui.menuAreUSure, ui.areUSureNo);
    group(*ui.menuPlayLevelAgain, ui.playAgainNo);
    group(*ui.adsMenu, ui.adsYes);
    group(*ui.menuChangeLevel, nullptr).takesArrows = true;
    ui.menu->shortcut = engine::bit(engine::Button::Menu);
    auto& keys = ui.menuChangeLevel->add<LevelChooserKeys>();
    keys.menu = engine::refOf(&menu);
    for (engine::UiButton* b : ui.levelButtons)
        keys.entries.push_back(engine::refOf(b));
}

// The menu's texts are filled as the screen is created, the switches with their stored
// state; creating the menu's localisation also applies the stored sound and big buttons.
void WireTexts(MenuNavigate& menu, const LevelUi& ui) {
    auto& texts = menu.object().add<GameLocalisation>();
    auto caption = [](engine::UiButton* b) { return engine::refOf(&ui::CaptionOf(*b)); };
    texts.Sound = engine::refOf(ui.textSound);
    texts.Vibro = engine::refOf(ui.textVibro);
    texts.bigButtons = engine::refOf(ui.textButtons);
    texts.currWorld = engine::refOf(ui.worldTitle);
    texts.Menu = engine::refOf(ui.menuTitle);
    texts.Continue = caption(ui.continueEntry);
    texts.PlayAgain = caption(ui.playAgain);
    texts.SelectLevel = caption(ui.selectLevel);
    texts.CloseGame = caption(ui.closeGame);
    texts.changeWorld = caption(ui.changeWorld);
    texts.AreUSure = engine::refOf(ui.areUSureText);
    texts.Yes = caption(ui.areUSureYes);
    texts.No = caption(ui.areUSureNo);
    texts.PlayAgainSure = engine::refOf(ui.playAgainSureText);
    texts.YesPlayAgain = caption(ui.playAgainYes);
    texts.NoPlayAgain = caption(ui.playAgainNo);
}

}  // namespace

void WireMenu(MenuNavigate& menu, const LevelUi& ui, const LevelConsole& console,
              const LevelScene& scene, engine::Object& gameOverBanner) {
    WireShownObjects(menu, ui, scene);
    WireMovedObjects(menu, ui, console, scene, gameOverBanner);
    WireButtons(menu, ui, scene);
    WireKeys(menu, ui);
    WireTexts(menu, ui);
}

}  // namespace game
