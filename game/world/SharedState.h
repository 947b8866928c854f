#pragma once
// The state the game's components share. It outlives scene changes: the objects a level
// builds belong to its scene, and the lists here only refer to them (a Ref reads as null
// once its object is gone). Each field names the class that owns it.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/world/BonusTypes.h"
#include "game/world/Grid.h"
#include "game/world/UserLevel.h"

namespace engine {
class Object;
class AudioSource;
class World;
struct Template;
}  // namespace engine

namespace game {

class LevelReferee;
class PlayerTrigger;
class Wall;

using ObjectList = std::vector<engine::Ref<engine::Object>>;

struct SharedState {
    // ---- GameLevelProgress: the game and the level in play ----
    bool gameOverState = false;            // the level is over (cleared or lost)
    std::optional<std::string> currWorld;  // "1".."5"; "0" after a lost game; none at start
    std::optional<std::string> lastWorld;  // the world played when the game was lost
    int playerLifes = 3;                   // 0: out of lives; -1: lost for good
    int playerTankLevel = 1;               // 1..4
    int score = 0;
    int currLevel = 1;  // 1..35 (36 for a moment after a world's last level)
    int AIalreadySpawned = 0;
    int aiCount = 20;
    int AIAlive = 0;
    int FirstAIDead = 0, SecondAIDead = 0, ThirdAIDead = 0, FourthAIDead = 0;
    bool sounds = true;  // the player's shots make their sound
    bool LevelSelected = false;
    bool RandomPermission = true;
    bool timeStop = false;
    engine::Ref<PlayerTrigger> playerObject;

    // ---- GameLevelProgress: read by the score tally and the high-score screens ----
    int HiScore = 20000;  // the high score the tally shows
    int gameHiScore = 0;  // the stored high score ("HiScore" preference)
    int passedLevels = 0;
    int passedLevelsPrefs = 0;
    bool SoundState = false;  // the in-game sound toggle, restored after a video

    // ---- GameLevelProgress: the rewarded continue ----
    int adsCount = 3;
    bool adsPermission = true;

    // ---- Map ----
    Grid map;         // the level grid in play
    Grid mapFPlayer;  // the level as loaded; play never changes it
    int mapWidth = 0;
    int mapHeight = 0;
    ObjectList allObject;     // every object built from the grid, in build order
    ObjectList spawnObjects;  // the enemy spawn points, in build order

    // ---- PlayerController ----
    int playerX = 0, playerY = 0;  // the player's anchor: left column, upper row
    bool permissionActions = false;
    Grid weightMapPlayer;  // 26 x 26: -2 blocked, -1 free

    // ---- object lists of other classes (filed with PlaceLevelObject) ----
    ObjectList tanks;                            // SpawnManager: the level's 20 enemy tanks
    ObjectList InterfaceAIList;                  // InterfaceAI: the 20 HUD icons
    ObjectList bullets;                          // AIMovement: every tank's bullets
    ObjectList sadasd;                           // AIMovement: pathing overlay markers
    ObjectList blowList;                         // AITrigger: explosions
    ObjectList bonusSpawned;                     // BonusesManager: bonuses of this level
    std::vector<engine::Ref<Wall>> baseTexture;  // BaseManager: the walls around the base

    // ---- events ----
    engine::Event<Types> OnBonusPickedUp;      // BonusesTrigger
    engine::Event<std::string> OnPlayerInput;  // PlayerInput: a fire button's name

    // ---- other statics of play ----
    int BulletsFromPlayer = 0;               // BulletController: the player's bullets in flight
    engine::Ref<engine::AudioSource> SMove;  // AIMovement: the enemies' shared engine sound
    bool moving = false;                     // AIMovement: that sound is meant to play
    const engine::Template* prefabToSpawn = nullptr;    // BonusesSpawn: template chosen last
    engine::Ref<engine::AudioSource> SoundSpawnBonus;   // BonusesSpawn
    engine::Ref<engine::AudioSource> bulletHitted;      // BorderTrigger
    engine::Ref<engine::AudioSource> InvulbrickHitted;  // WallTrigger: steel hit
    engine::Ref<engine::AudioSource> brickHitted;       // WallTrigger: brick hit
    engine::Ref<LevelReferee> gameProgress;             // PlayerTrigger: the level's referee

    // ---- statics of the front end: the menus, the level chooser and the carousel ----
    int currScore = 0;          // InitializeMenu: the score of the game that just ended
    bool fstLogged = false;     // InitializeMenu: high score and progress loaded
    float Aspect = 16.f / 9.f;  // InitializeMenu: screen width / height, taken once at start
    int currLevelSelected = 1;  // MenuNavigate
    int currCartridge = 1;      // CartridgeMove
    bool Shown = false;         // RateMessageControl
    bool created = false;       // ImmersiveModeEnabler

    // ---- the construction mode ----
    // The level of the player's own that the level screen plays in place of the campaign's;
    // none in the campaign. Set by the editor's play button and by a level file to play.
    std::optional<UserLevel> userLevel;
};

// The run's one shared state. The game's rules reach it many times a frame: the call is
// inline, so that a reach costs a test of the guard rather than a call.
inline SharedState& shared() {
    static SharedState state;
    return state;
}

// Every field back to its value at a fresh start, except the screen's aspect, which is
// taken once per process. Called at start-up and by tests.
void ResetSharedState();

// The two shared operations on the level's state.
void ResetLevelCounters();   // aiCount 20, the spawn and kill counters 0
void DestroyLevelObjects();  // the level teardown: destroys and empties the object lists,
                             // and no player's bullet is in flight after it

// Puts a copy of `tpl` on the field (at the template's own place, or at `at`) and files it
// in `list`, one of the lists above, so that the level teardown removes it.
engine::Object& PlaceLevelObject(engine::World& world, ObjectList& list,
                                 const engine::Template& tpl);
engine::Object& PlaceLevelObject(engine::World& world, ObjectList& list,
                                 const engine::Template& tpl, engine::Vec3 at,
                                 engine::Quat rotation, engine::Object* parent = nullptr);

// Places an explosion and files it in `blowList`. Explosions end themselves, so the entries
// of those gone are dropped first: on a level that never ends the list stays as long as
// the explosions on the field.
engine::Object& PlaceExplosion(engine::World& world, const engine::Template& tpl, engine::Vec3 at,
                               engine::Quat rotation);

}  // namespace game
