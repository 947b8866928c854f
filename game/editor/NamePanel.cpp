/*
 * Edits a copy of the draft's name while the keyboard is up and passes it on only when confirmed,
 * so cancelling has nothing to undo. Each frame's typing goes through the shelf's rules before the
 * field is redrawn.
 */
#include "game/editor/NamePanel.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/editor/EditorActions.h"
#include "game/editor/EditorSession.h"
#include "game/editor/LevelShelf.h"

namespace game {

void NamePanel::Open() {
    name_ = editorSession().draft.name();
    object().setActive(true);
    world().device().showKeyboard(true);
    Show();
}

void NamePanel::Close() {
    world().device().showKeyboard(false);
    object().setActive(false);
}

void NamePanel::Confirm() {
    // An empty name, or one that another slot holds, keeps the panel up.
    if (!LevelShelf::IsName(name_) || !editing::Rename(name_)) return;
    Close();
}

void NamePanel::Cancel() {
    Close();
}

void NamePanel::onFrame() {
    const engine::Input& input = world().input();
    if (input.pressed(engine::Button::Back)) {
        Cancel();
        // Leaving here drops whatever was typed in the same frame as Back.
        return;
    }
    if (!input.typed().empty()) {
        name_ = LevelShelf::Typed(name_, input.typed());
        Show();
    }
}

void NamePanel::Show() {
    // The trailing underscore is added to the shown text only, not to name_.
    if (engine::UiText* text = field.get()) text->text = name_ + "_";
}

}  // namespace game
