/*
 * One shared session, reset by assignment so that earlier references stay valid.
 */
#include "game/editor/EditorSession.h"

namespace game {

EditorSession& editorSession() {
    static EditorSession session;
    return session;
}

void ResetEditorSession() {
    editorSession() = EditorSession{};
}

}  // namespace game
