#pragma once
// The level screen (scene 2) is built by one builder, which leaves room for each subsystem
// to add its own objects: the player's tank, controls and base; the enemy spawner; the
// bonus manager; the score tally and the game's last screens.

namespace engine {
class World;
class Object;
class UiButton;
}  // namespace engine

namespace game {

class ControlLooks;
class Joystick;

struct LevelScene {
    engine::World& world;
    engine::Object& field;    // world-space root of the playing field
    engine::Object& scripts;  // the play components: inactive until the level starts
    engine::Object& canvas;   // the screen's UI
    engine::Object& hud;      // the side panel, in world space under its own camera
    ControlLooks& looks;      // the standard and big sets of the on-screen controls

    // Set by AddPlayerObjects for the level's referee, start screen and menu: the on-screen
    // controls (made inactive when the level ends), the stick, and the two fire buttons
    // (held off while the screen is the level chooser).
    engine::Object* playController = nullptr;
    Joystick* stick = nullptr;
    engine::UiButton* fire = nullptr;         // the first gun's: "FireButton1"
    engine::UiButton* fireTillEnd = nullptr;  // the second gun's: "FireButton2"
};

void BuildLevelScene(engine::World& world);

void AddPlayerObjects(LevelScene& scene);  // the player's tank, the controls, the base
void AddEnemyObjects(LevelScene& scene);   // the spawner and the enemies' engine sound
void AddBonusObjects(LevelScene& scene);   // the bonus manager and the bonus sounds
// The score tally, which leads to the game-over and high-score screens; `loading` is the
// indicator shown before the screen changes. Returns the tally's panel, for the referee.
engine::Object& AddTallyObjects(LevelScene& scene, engine::Object& loading);

}  // namespace game
