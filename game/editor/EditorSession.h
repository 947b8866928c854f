#pragma once
// What the construction mode keeps while the player is away from it: the level being
// built with its history, the brush, the mirror switch and the cursor, and the last thing
// the editor told the player. It outlives the editor's screen, so that a level played from
// it comes back as it was left; a new process starts a new session.

#include <optional>
#include <string>

#include "game/editor/LevelDraft.h"
#include "game/world/LevelChecker.h"

namespace game {

struct EditorMessage {
    std::string key;     // a text key, shown in the current language
    std::string detail;  // shown after it: a name, a path, the reader's "file:line:column: ..."
    bool problem = false;
};

struct EditorSession {
    LevelDraft draft;
    LevelCell brush = LevelCell::Brick;
    bool mirrored = false;
    CellPos cursor{12, 13};  // the keyboard's and the pad's cell
    EditorMessage message;
    // The slot the level was opened from or saved to: saving under another name never
    // writes over a slot that holds another level.
    std::optional<std::string> slot;
};

EditorSession& editorSession();
void ResetEditorSession();  // at start-up and by tests

// The brushes of the palette, in order: their digit keys are 1 to 6.
inline constexpr LevelCell kBrushes[] = {LevelCell::Brick, LevelCell::Steel, LevelCell::Water,
                                         LevelCell::Ice,   LevelCell::Trees, LevelCell::Empty};

}  // namespace game
