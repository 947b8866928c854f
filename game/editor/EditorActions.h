#pragma once
// What the construction mode's buttons do to the level being built, apart from its screen:
// open a level file on the field, save it in its slot, share it, take a shipped level as a
// template, and hand it to the level screen. Each tells the player how it went through the
// session's message.

#include <optional>
#include <string>
#include <vector>

#include "game/editor/LevelShelf.h"

namespace engine {
class Resources;
}

namespace game::editing {

// A level file's text on the field under `name`; `doneKey` is the message when it opens.
// A text that does not parse leaves the field as it was, and the message names the line
// and column at fault.
bool OpenText(const std::string& name, const std::string& text, const char* doneKey);
bool OpenFromShelf(LevelShelf::Part part, const std::string& name);
// A name for a new level that no slot has yet: "My level", "My level 2", ...
std::string FreeName();
// A level nothing was done to yet takes the free name in the player's language.
void NameNewLevel();
// No other level is kept in the slot of that name (the draft's own slot may be).
bool NameIsFree(const std::string& name);
// The draft under a new name, unless another level's slot has it (the message says so).
bool Rename(const std::string& name);
// The level in its slot, under its name (not over another level's slot); a copy in the shared
// folder, for friends.
bool Save();
bool Share();
// Level `level` of world `world` as it ships, with its line-up and pace.
bool StartFrom(const engine::Resources& resources, int world, int level);

// The line-up of shipped level `level` (1 to 35), and its pace.
bool TakeLineupOf(const engine::Resources& resources, int level);

// The level being built, kept in the draft file (with its name and slot) as it changes, and
// taken back from it when the construction mode starts in a new run: a level is never lost
// to a crash or a closed window. False, with a line in the log, when it cannot be kept.
bool KeepDraft();
bool RestoreDraft();

// Why the level cannot be played; empty when it can.
std::vector<std::string> PlayProblems();
// The level handed to the level screen (which the caller then loads): false, with the
// reason in the message, when it cannot be played.
bool BeginPlay();

}  // namespace game::editing
