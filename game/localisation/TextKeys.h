#pragma once
// Every key the game looks up in its string tables, in one list: the keys the code asks for
// and the keys that scene texts carry. The build checks each table under
// assets/localisation/ against this list and fails on a table that lacks one.
//
// Code and scenes name a key through `Key("...")`, which compiles only for a key of the list:
// a new text adds its key here (with where it shows) and an entry to every table.

#include <string_view>

namespace game::text {

struct TextKey {
    std::string_view key;
    std::string_view shownIn;  // for the people who translate it
};

inline constexpr TextKey kTextKeys[] = {
    // Looked up by the code.
    {"On", "the state of a switch (sound, vibration, big buttons): main menu, in-game menu"},
    {"Off", "the state of a switch (sound, vibration, big buttons): main menu, in-game menu"},
    {"Sound", "caption of the sound switch; in the in-game menu followed by \": \" and On/Off"},
    {"Vibro", "caption of the vibration switch; in the in-game menu followed by \": \" and On/Off"},
    {"bigButtons", "caption of the big-buttons switch, followed by \": \" and On/Off"},
    {"Passed", "main menu: caption of the share of levels cleared"},
    {"Score", "main menu: caption of the high score"},
    {"SelectCartridge", "main menu: caption over the cartridges"},
    {"CloseGame", "main menu: the question before the app quits; in-game menu: an entry"},
    {"Yes", "answer of a question (quit, replay, exit to menu, the video offer)"},
    {"No", "answer of a question (quit, replay, exit to menu, the video offer)"},
    {"Menu", "in-game menu: its title"},
    {"Resume", "in-game menu: back to the game"},
    {"PlayAgain", "in-game menu: replay the level; followed by \"?\" it is the replay question"},
    {"SelectLevel", "in-game menu: open the level chooser; the level chooser's title"},
    {"SelectAnotherWorld",
     "in-game menu and level chooser: the button back to the cartridge choice"},
    {"ExitToMenu", "in-game menu: the question before leaving for the main menu"},
    {"ClassicLevels", "level chooser: the name of world 1, over its levels"},
    {"Bonus1", "level chooser: the name of world 2 (water and islands), over its levels"},
    {"Bonus2", "level chooser: the name of world 3 (ice fields), over its levels"},
    {"Bonus3", "level chooser: the name of world 4 (forest), over its levels"},
    {"Bonus4", "level chooser: the name of world 5 (steel fortresses), over its levels"},
    {"WatchADS", "the offer of one more life for watching a video"},
    // Carried by scene texts.
    {"Pause",
     "level screen: the word over the field while the game is paused (drawn in "
     "capitals); hint of the controls: what the pause button does"},
    {"Play", "level chooser: the button that plays the chosen level"},
    // The hint of the controls on the first level: what each control does, and under it the
    // keys and pad buttons that do the same, in capitals.
    {"Drive", "hint of the controls: what the stick does"},
    {"Fire", "hint of the controls: what the red button does"},
    {"SecondGun", "hint of the controls: what the amber button does (the tank's second gun)"},
    {"DriveKeys", "hint of the controls, under \"Drive\": \"ARROWS / WASD / PAD\""},
    {"FireKeys", "hint of the controls, under \"Fire\": \"SPACE / J / PAD A\""},
    {"SecondGunKeys", "hint of the controls, under the second gun: \"K / PAD B\""},
    {"PauseKeys", "hint of the controls, under \"Pause\": the key \"P\""},
    // The consent screen and the main menu's rate prompt.
    {"PrivacyPolicy", "consent screen: the title of the privacy notice"},
    {"PrivacyPolicyText",
     "consent screen: the notice itself, four short lines (about 40 letters each)"},
    {"ReadPrivacyPolicy", "consent screen: the button that opens the policy in the browser"},
    {"OK", "consent screen: the button that accepts the policy"},
    {"RateUs", "main menu: the prompt asking the player to rate the game, two short lines"},
    // The score tally after a level, in capitals: short, as the columns are narrow.
    {"HiScore", "score tally: caption of the best score, at the top"},
    {"Level", "score tally: followed by a space and the level's number"},
    {"Points", "score tally: caption of the player's score"},
    {"Pts", "score tally: after the points of each enemy kind, \"100 PTS\"; 4 letters at most"},
    {"Total", "score tally: caption of the count of all enemies destroyed"},
    // The construction mode, where players build their own levels.
    {"Construct",
     "main menu: the button that opens the construction mode (players build their own levels); its "
     "title there"},
    {"EditorBrick", "construction mode: the name of the brick brush"},
    {"EditorSteel", "construction mode: the name of the steel brush"},
    {"EditorWater", "construction mode: the name of the water brush"},
    {"EditorIce", "construction mode: the name of the ice brush"},
    {"EditorTrees", "construction mode: the name of the trees brush"},
    {"EditorEmpty",
     "construction mode: the name of the brush that paints empty ground (an eraser)"},
    {"EditorPlay", "construction mode: the button that plays the level being built"},
    {"EditorSave", "construction mode: the button that saves the level in its slot"},
    {"EditorShare",
     "construction mode: the button that writes a copy to the shared folder, for friends"},
    {"EditorLevels", "construction mode: the button that opens the list of levels to open"},
    {"EditorLineup",
     "construction mode: caption over the number of the game's level whose enemies the level "
     "sends"},
    {"EditorReady", "construction mode: the level can be played"},
    {"EditorNoWay", "construction mode: why the level cannot be played; two short lines"},
    {"EditorOpened", "construction mode: message, followed on the next line by the level's name"},
    {"EditorSaved", "construction mode: message, followed on the next line by the level's name"},
    {"EditorShared",
     "construction mode: message, followed on the next line by the shared file's name"},
    {"EditorCannotSave", "construction mode: message, followed on the next line by the reason"},
    {"EditorFileError",
     "construction mode: message, followed on the next line by the file, line and column at fault"},
    {"EditorFixedBack",
     "construction mode: message when a file had the base or a spawn point out of place and they "
     "were put back"},
    {"EditorNameTaken",
     "construction mode: message when another saved level has that name, followed by the name"},
    {"EditorMyLevels", "construction mode, level list: the tab of the player's saved levels"},
    {"EditorSharedLevels",
     "construction mode, level list: the tab of the levels shared with friends"},
    {"EditorGameLevels",
     "construction mode, level list: the tab of the game's own levels, to start from"},
    {"EditorNothing", "construction mode, level list: an empty tab"},
    {"EditorName", "construction mode: the title over the typed name of the level"},
    {"EditorNewLevel",
     "construction mode: the name a new level gets (a file name: letters, digits, spaces, '-' and "
     "'_' only; 24 at most)"},
    {"EditorCancel", "construction mode: the button that closes a panel without a change"},
    {"EditorLeave",
     "construction mode: the question before leaving a level that is not saved; two short lines"},
    // The ads' frames and the house ads.
    {"AdLabel", "ads: the small label on every ad; a word or two"},
    {"AdTestLabel", "ads: the label on an ad of the network's test units"},
    {"AdClose", "ads: the close button of a full-screen ad; one short word"},
    {"AdCloseIn", "ads: before an interstitial can be closed; {0} is the seconds left"},
    {"AdRewardIn", "ads: a rewarded video's countdown; {0} is the seconds left"},
    {"AdRewardEarned", "ads: a rewarded video has played to its end"},
    {"AdWorldIsWaiting", "house ad: the invitation to a world; {0} is the world's number"},
    {"AdVideoSlogan", "house ad: the line over the rewarded video's tank"},
    {"AdBannerSlogan",
     "house ad: the banner's line under the game's name; short, banners are small"},
};

constexpr bool IsTextKey(std::string_view key) {
    for (const TextKey& k : kTextKeys)
        if (k.key == key) return true;
    return false;
}

// `key` itself; a key missing from kTextKeys does not compile.
consteval const char* Key(const char* key) {
    if (!IsTextKey(key)) throw "not a text key: add it to kTextKeys and to every string table";
    return key;
}

}  // namespace game::text
