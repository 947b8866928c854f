#pragma once
// The construction mode's screen at work: paints the field under a finger, the mouse or the
// keyboard's cursor, and runs the keys of the screen (1 to 6 the brushes, Z and Y undo and
// redo, Tab between the field and the buttons, the back key to leave); it keeps the field,
// the brush, the check's verdict, the line-up and the last message on the screen in step
// with the level being built. Its buttons call the methods below.

#include <array>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "game/world/LevelChecker.h"

namespace engine {
class Canvas;
class Object;
class UiButton;
class UiImage;
class UiNavGroup;
class UiText;
struct Sprite;
}  // namespace engine

namespace game {

class FieldView;

class EditorScreen : public engine::Component {
public:
    engine::Ref<FieldView> field;
    engine::Ref<engine::UiNavGroup> keys;  // the screen's own menu: its two side panels
    engine::Ref<engine::UiText> name, verdict, message, brushName, lineupLevel;
    std::array<engine::Ref<engine::Object>, 6> brushChosen;  // the frame round each brush
    engine::Ref<engine::Object> mirrorOn;
    std::array<engine::Ref<engine::UiImage>, 20> tanks;
    std::array<const engine::Sprite*, 4> tankLooks{};
    engine::Ref<engine::UiButton> play, undo, redo;
    // The panels that open over the screen (the level list, the name, the leaving
    // question): while one is up the field takes no paint.
    std::array<engine::Ref<engine::Object>, 3> overlays;
    engine::Ref<engine::Object> leaveQuestion;
    // The two side panels, kept on the console's sides beside the field at every shape of
    // screen; their canvas.
    std::array<engine::Ref<engine::Object>, 2> sidePanels;
    engine::Ref<engine::Canvas> canvas;
    // World units from the field's middle to the middle of the console's sides.
    static constexpr float kSideCentre = 608;

    void onStart() override;
    void onFrame() override;

    void PickBrush(int index);
    void Undo();
    void Redo();
    void ToggleMirror();
    void Clear();
    void StepLineup(int by);  // the line-up and pace of the shipped level before or after
    void CycleTank(int tank);
    void Play();
    void Save();
    void Share();
    void Back();      // leaves, or asks first when the level is not saved
    void LeaveNow();  // to the main menu
    void StayHere();  // the leaving question answered no

private:
    bool OverlayOpen() const;
    void HandlePointers();
    void HandleKeys();
    void PaintAt(CellPos cell);
    void Refresh();
    void ShowMessage();
    void PlaceSidePanels();

    std::optional<int> strokePointer_;  // the finger or mouse painting a stroke
    std::optional<CellPos> lastCell_;
    bool keyStroke_ = false;
    bool cursorShown_ = false;
    bool fresh_ = true;  // the first frame shows everything
    LevelGrid shownGrid_;
    long keptRevision_ = 0;  // of the draft as last kept in its file
};

}  // namespace game
