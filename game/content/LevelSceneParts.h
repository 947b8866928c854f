#pragma once
// The parts of the level screen that its builders share: the console and the cameras
// (LevelConsole.cpp), the UI with the in-game menus and the chooser (LevelMenus.cpp), and
// the cartridge opening. BuildLevelScene (LevelScene.cpp) puts them together and wires them.

#include <vector>

#include "engine/base/Math.h"
#include "game/content/UiParts.h"

namespace engine {
class Camera;
class Object;
class SpriteRenderer;
class UiButton;
class UiText;
class World;
class WorldText;
}  // namespace engine

namespace game {

class CameraAspect;
class ConsoleLayout;
class ControlLooks;
class SidePanelLayout;
class Pause;
class MenuNavigate;
struct LevelScene;

inline constexpr float kFieldSide = 26 * 32.f;         // 832 world units
inline constexpr float kFieldCentre = kFieldSide / 2;  // 416

// ---- the console and the cameras ----

struct LevelConsole {
    engine::Camera* main = nullptr;  // the level camera ("Main Camera")
    engine::Object* console = nullptr;
    engine::SpriteRenderer* screen = nullptr;  // the bezel around the field
    ConsoleLayout* layout = nullptr;
    CameraAspect* aspect = nullptr;
    engine::Camera* hudCamera = nullptr;
    SidePanelLayout* sidePanel = nullptr;
    engine::Object* hud = nullptr;  // the side panel's root, under the level camera
    engine::Object* powerLight = nullptr;
};

// The level camera with the side panel's camera and root under it (they go off with it
// during the cartridge opening), and the console that stands on it.
LevelConsole BuildConsole(engine::World& world);

// ---- the UI ----

// The look of the level screen's captioned buttons: `sprite`, with a white caption 46% as high
// as the button.
inline ui::CaptionLook LevelButtonLook(const char* sprite, engine::Vec2 size) {
    return {sprite, size.y * 0.46f, engine::Color::white()};
}

struct LevelUi {
    engine::UiButton* pause = nullptr;
    engine::UiButton* menu = nullptr;
    engine::Object* pausePressed = nullptr;
    engine::Object* pausePressedBig = nullptr;
    engine::Object* pausePicture = nullptr;
    engine::Object* banner = nullptr;
    engine::UiText* bannerText = nullptr;
    engine::Object* upper = nullptr;
    engine::Object* bottom = nullptr;
    engine::Object* worldLooks[3] = {};
    engine::Object* fieldScreen = nullptr;  // the console's screen, over the field

    // The in-game menu. Its texts start as their keys; the menu's localisation fills them.
    engine::Object* menuBackground = nullptr;
    engine::Object* menuBanner = nullptr;  // the small banner, on the backdrop
    engine::UiText* menuTitle = nullptr;
    engine::Object* menuUI = nullptr;
    engine::Object* menuAreUSure = nullptr;
    engine::Object* menuPlayLevelAgain = nullptr;
    engine::UiButton* continueEntry = nullptr;
    engine::UiButton* playAgain = nullptr;
    engine::UiButton* selectLevel = nullptr;
    engine::UiButton* changeWorld = nullptr;
    engine::UiButton* soundSwitch = nullptr;
    engine::UiButton* vibroSwitch = nullptr;
    engine::UiButton* bigSwitch = nullptr;
    engine::UiButton* closeGame = nullptr;
    engine::UiText* textSound = nullptr;
    engine::UiText* textVibro = nullptr;
    engine::UiText* textButtons = nullptr;
    engine::UiText* areUSureText = nullptr;
    engine::UiText* playAgainSureText = nullptr;
    engine::UiButton* areUSureYes = nullptr;
    engine::UiButton* areUSureNo = nullptr;
    engine::UiButton* playAgainYes = nullptr;
    engine::UiButton* playAgainNo = nullptr;

    // The level chooser: levels 1 to 35, then the way back to the cartridges (36).
    engine::Object* menuChangeLevel = nullptr;
    engine::Object* buttonsForPeople = nullptr;
    engine::UiText* worldTitle = nullptr;  // the world's name over its levels
    engine::UiButton* choose = nullptr;
    std::vector<engine::UiButton*> levelButtons;

    engine::Object* hint = nullptr;
    engine::Object* hintKeys = nullptr;

    engine::Object* adsMenu = nullptr;
    engine::UiButton* adsYes = nullptr;
    engine::UiButton* adsNo = nullptr;
    engine::Object* screenScore = nullptr;  // the tally's, added with the tally
    engine::Object* loading = nullptr;
};

// The canvas's own parts: the pause and menu buttons, the pause picture, the level banner,
// the console's screen with the menus, the chooser and the hint, the continue offer and the
// loading picture. `looks` receives the standard and big sets of the buttons.
LevelUi BuildUi(engine::Object& canvas, ControlLooks& looks);

// ---- the cartridge opening ----

struct CartridgeOpening {
    engine::Object* script = nullptr;           // "ScriptStartCartridgeMove": starts the opening
    engine::Object* cartridgeScript = nullptr;  // carries CameraOnCartridge
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* cartridges[3] = {};  // left, centre (the one that drops), right
    engine::WorldText* labels[3] = {};
};

CartridgeOpening BuildCartridgeOpening(engine::World& world, const LevelConsole& console,
                                       Pause& pause);

// ---- wiring ----

// The menu's references and every button's handler.
void WireMenu(MenuNavigate& menu, const LevelUi& ui, const LevelConsole& console,
              const LevelScene& scene, engine::Object& gameOverBanner);

}  // namespace game
