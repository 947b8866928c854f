/*
 * Gives the scene and template builders a compile-time constant for each picture and sound name.
 * Names from art go to the sprite lookup or the picture and button helpers, names from sfx become
 * the clip of an audio source. A mistyped constant stops the build, but nothing here checks the
 * text itself against the assets. The values are plain C string pointers, so comparing two of them
 * with == compares addresses, not letters.
 */
#pragma once
// The names of the pictures and sounds the game's content uses, in one place. Sprites live
// in the atlases "sprites" and "screens" (assets/), sounds under Sounds/<name>.wav.

namespace game::art {

// The index counts from 0 and the file names from 1: index 3 is "tank_player_4". A level that
// counts from 1 needs one taken off before it is used here.
inline constexpr const char* kTankPlayer[4] = {"tank_player_1", "tank_player_2", "tank_player_3",
                                               "tank_player_4"};
// Same shift as the player's tanks: index 0 is "tank_enemy_1".
inline constexpr const char* kTankEnemy[4] = {"tank_enemy_1", "tank_enemy_2", "tank_enemy_3",
                                              "tank_enemy_4"};
// One count serves all eight tank sheets above, so they have to keep the same number of frames.
inline constexpr int kTankFrames = 2;  // tread frames side by side in each tank sheet
inline constexpr const char* kBullet = "bullet";
inline constexpr const char* kBrickPart = "brick_part";
inline constexpr const char* kSteelPart = "steel_part";
inline constexpr const char* kWater = "water";
inline constexpr const char* kIce = "ice";
inline constexpr const char* kTrees = "trees";
inline constexpr const char* kEagle = "eagle";
inline constexpr const char* kEagleFallen = "eagle_fallen";
// The frame counts of most effect sheets stand only in the remarks beside them, so the compiler
// cannot tell when a redrawn sheet no longer agrees with the code that plays it.
inline constexpr const char* kRelease = "release";             // 4 frames
inline constexpr const char* kShield = "shield";               // 2 frames
inline constexpr const char* kBlowWall = "blow_wall";          // 3 frames
inline constexpr const char* kBlowTank = "blow_tank";          // 4 frames
inline constexpr const char* kBlowPlayer = "blow_player";      // 4 frames
inline constexpr const char* kSpawnSparkle = "spawn_sparkle";  // 6 frames
// Has to match the number of frames in the sparkle's sheet; change the two together.
inline constexpr int kSpawnSparkleFrames = 6;
// The six bonus icons are matched to bonus types by the switch in BonusTemplates.cpp, not by their
// order here.
inline constexpr const char* kBonusBase = "bonus_base";
inline constexpr const char* kBonusDestroy = "bonus_destroy";
inline constexpr const char* kBonusHelmet = "bonus_helmet";
inline constexpr const char* kBonusLife = "bonus_life";
inline constexpr const char* kBonusTimeStop = "bonus_timestop";
// Also the icon that switch falls back to for a value outside the six types.
inline constexpr const char* kBonusStar = "bonus_star";
inline constexpr const char* kHudEnemy = "hud_enemy";
inline constexpr const char* kHudLife = "hud_life";
inline constexpr const char* kHudFlag = "hud_flag";
inline constexpr const char* kStickBg = "stick_bg";
inline constexpr const char* kStickKnob = "stick_knob";
inline constexpr const char* kStickUp = "stick_up";
inline constexpr const char* kStickDown = "stick_down";
inline constexpr const char* kStickLeft = "stick_left";
inline constexpr const char* kStickRight = "stick_right";
// Joined to the end of a base name: "stick_bg" and "_big" make "stick_bg_big", a picture that has
// no constant of its own here.
inline constexpr const char* kBigSuffix = "_big";  // the big set of the controls
inline constexpr const char* kFireButton = "fire_button";
inline constexpr const char* kFireButtonPressed = "fire_button_pressed";
inline constexpr const char* kFireButtonBig = "fire_button_big";
// The order of the endings matters: "_big" comes before "_pressed", so adding the big suffix to
// "fire_button_pressed" would spell a different name.
inline constexpr const char* kFireButtonBigPressed = "fire_button_big_pressed";
// The second gun's button: amber, with two bullets.
inline constexpr const char* kFire2Button = "fire2_button";
inline constexpr const char* kFire2ButtonPressed = "fire2_button_pressed";
inline constexpr const char* kFire2ButtonBig = "fire2_button_big";
inline constexpr const char* kFire2ButtonBigPressed = "fire2_button_big_pressed";
inline constexpr const char* kPauseButton = "pause_button";
inline constexpr const char* kPauseButtonPressed = "pause_button_pressed";
// The big look at rest has no constant for the pause and menu buttons; "pause_button" with
// kBigSuffix spells it.
inline constexpr const char* kPauseButtonBigPressed = "pause_button_big_pressed";
inline constexpr const char* kMenuButton = "menu_button";
inline constexpr const char* kMenuButtonPressed = "menu_button_pressed";
inline constexpr const char* kMenuButtonBigPressed = "menu_button_big_pressed";
// Five cartridges, again with index 0 for number 1; the editor's level list also numbers its
// worlds from 1 to 5.
inline constexpr const char* kCartridge[5] = {"cartridge_1", "cartridge_2", "cartridge_3",
                                              "cartridge_4", "cartridge_5"};
inline constexpr const char* kCurtain = "curtain";
inline constexpr const char* kLoading = "loading";             // 4 frames
// A plain image does not step through frames, so the advertisement indicator takes this single
// picture instead of the sheet above.
inline constexpr const char* kLoadingStill = "loading_still";  // its first frame alone
inline constexpr const char* kPanel = "panel";
// The button and its pressed look are set separately: the editor's list entries are created with
// this name and then given kButtonPressed.
inline constexpr const char* kButton = "button";
inline constexpr const char* kButtonPressed = "button_pressed";
inline constexpr const char* kLetterBrick = "letter_brick";  // a whole cell: GAME OVER
inline constexpr const char* kLetterGold = "letter_gold";    // a whole cell: HIGH SCORE
inline constexpr const char* kTallyArrow = "tally_arrow";
inline constexpr const char* kTallyRule = "tally_rule";          // drawn stretched
inline constexpr const char* kTallyBackdrop = "tally_backdrop";  // drawn stretched
// The pressed look has no constant; its name is built by joining, as in "menu_entry" and
// "_pressed" giving "menu_entry_pressed". Renaming the picture therefore means renaming both
// files.
inline constexpr const char* kMenuEntry = "menu_entry";          // and "_pressed"
inline constexpr const char* kMenuChoice = "menu_choice";        // and "_pressed"
inline constexpr const char* kMenuQuestion = "menu_question";
inline constexpr const char* kLevelOpen = "level_open";  // and "_pressed"
// Unlike the open level's picture, this one is noted without a pressed look.
inline constexpr const char* kLevelLocked = "level_locked";
inline constexpr const char* kHintPanel = "hint_panel";
inline constexpr const char* kCartridgeShell = "cartridge_shell";
// The front end's pieces.
inline constexpr const char* kMenuLogo = "menu_logo";    // the name and the power light
inline constexpr const char* kMenuTitle = "menu_title";  // the name alone
inline constexpr const char* kMenuBar = "menu_bar";
// Slicing keeps the border at its own size while the middle stretches, so the border drawn in the
// picture must stay 10 pixels wide. The editor's name box is built on this one.
inline constexpr const char* kMenuScreen = "menu_screen";  // sliced, 10 pixels
inline constexpr const char* kMenuPanel = "menu_panel";    // sliced, 10 pixels
// The arrows serve the editor twice, for turning pages in the list of levels and for stepping
// through the lineups.
inline constexpr const char* kMenuArrowLeft = "menu_arrow_left";
inline constexpr const char* kMenuArrowRight = "menu_arrow_right";
inline constexpr const char* kMenuExitButton = "menu_exit_button";
inline constexpr const char* kIconSound = "icon_sound";
inline constexpr const char* kIconVibro = "icon_vibro";
inline constexpr const char* kIconStar = "icon_star";
// The construction mode's pieces.
inline constexpr const char* kEditorGround = "editor_ground";
// The brick and steel looks are both the faces of brush buttons and the cells of the field, so a
// change shows in both places.
inline constexpr const char* kEditorBrick = "editor_brick";
inline constexpr const char* kEditorSteel = "editor_steel";
inline constexpr const char* kEditorShade = "editor_shade";
inline constexpr const char* kEditorCursor = "editor_cursor";
inline constexpr const char* kEditorBlocked = "editor_blocked";
inline constexpr const char* kEditorLock = "editor_lock";
// Index 0 is also the picture each lineup button starts with in the editor.
inline constexpr const char* kEditorEnemy[4] = {"editor_enemy_1", "editor_enemy_2",
                                                "editor_enemy_3", "editor_enemy_4"};
inline constexpr const char* kEditorPlayer = "editor_player";
inline constexpr const char* kEditorKey = "editor_key";
inline constexpr const char* kEditorKeyPressed = "editor_key_pressed";
// ChosenFrame sets the same 6 as the image's slice; a redrawn border needs both changed.
inline constexpr const char* kEditorChosen = "editor_chosen";  // sliced, 6 pixels
// KeyButton draws its icon in a 32 by 32 node, centred on the key.
inline constexpr const char* kEditorIconUndo = "editor_icon_undo";
inline constexpr const char* kEditorIconRedo = "editor_icon_redo";
inline constexpr const char* kEditorIconMirror = "editor_icon_mirror";
inline constexpr const char* kEditorIconClear = "editor_icon_clear";
inline constexpr const char* kEditorIconPlay = "editor_icon_play";
inline constexpr const char* kEditorIconSave = "editor_icon_save";
inline constexpr const char* kEditorIconLevels = "editor_icon_levels";
inline constexpr const char* kEditorIconShare = "editor_icon_share";
inline constexpr const char* kEditorIconBack = "editor_icon_back";
// Atlas "screens".
inline constexpr const char* kMenuField = "menu_field";
inline constexpr const char* kSplashEn = "splash_en";
inline constexpr const char* kSplashRu = "splash_ru";
// The notice's title, text and buttons are placed by fixed offsets on this picture, so moving its
// header strip or lower rule means moving them too.
inline constexpr const char* kConsentPanel = "consent_panel";
inline constexpr const char* kConsoleScreen = "console_screen";  // the bezel around the field
inline constexpr const char* kConsoleScreenBig = "console_screen_big";
inline constexpr const char* kConsolePlate = "console_plate";  // a tile of the plate
inline constexpr const char* kConsoleEdgeLight = "console_edge_light";
inline constexpr const char* kConsoleEdgeDark = "console_edge_dark";
inline constexpr const char* kConsoleScrew = "console_screw";
inline constexpr const char* kConsoleName = "console_name";
inline constexpr const char* kConsoleLightOn = "console_light_on";
inline constexpr const char* kConsoleLightOff = "console_light_off";
inline constexpr const char* kConsoleSpeaker = "console_speaker";

}  // namespace game::art

namespace game::sfx {

inline constexpr const char* kShot = "shot";
inline constexpr const char* kBrickHit = "hit_brick";
inline constexpr const char* kSteelHit = "hit_steel";
// A name of its own for the same file as kSteelHit: the border can be given another sound here
// without touching steel.
inline constexpr const char* kBorderHit = "hit_steel";  // the border rings like steel
inline constexpr const char* kEnemyExplosion = "explosion_enemy";
inline constexpr const char* kPlayerExplosion = "explosion_player";
inline constexpr const char* kBaseFall = "base_fall";
inline constexpr const char* kBonusAppear = "bonus_spawn";
// The life bonus plays kExtraLife in place of this one.
inline constexpr const char* kBonusPickup = "bonus_pickup";
inline constexpr const char* kExtraLife = "extra_life";
// Both engine sounds are loops, so the source that plays one has to be told to repeat and to stop.
inline constexpr const char* kEngineMove = "engine_player";  // a loop
inline constexpr const char* kEnemyEngine = "engine_enemy";  // a loop
inline constexpr const char* kStartTune = "level_start";
inline constexpr const char* kGameOverTune = "game_over";
inline constexpr const char* kHighScoreTune = "high_score";
inline constexpr const char* kPauseJingle = "pause";
inline constexpr const char* kTallyTick = "score_tick";
inline constexpr const char* kMenuSelect = "menu_select";

}  // namespace game::sfx
