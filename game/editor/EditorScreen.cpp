/*
 * Runs the construction screen: pointer and key input change the session's draft, and Refresh then
 * redraws the widgets from that draft. Painting is grouped into strokes, begun and ended on the
 * draft, and the changed level is kept in the draft file once no stroke is open. While an overlay
 * is active, field input is skipped and an open stroke is closed. The level, brush, cursor and
 * message live in the session; this component holds the state of the current input and what was
 * last shown or kept.
 */
#include "game/editor/EditorScreen.h"

#include <cmath>
#include <string>

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Ui.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/editor/EditorActions.h"
#include "game/editor/EditorSession.h"
#include "game/editor/FieldView.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/TextKeys.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

using engine::Button;
using text::Key;

// In the order of kBrushes, as one index serves both.
constexpr const char* kBrushKeys[] = {Key("EditorBrick"), Key("EditorSteel"), Key("EditorWater"),
                                      Key("EditorIce"),   Key("EditorTrees"), Key("EditorEmpty")};
constexpr size_t kBrushCount = std::size(kBrushes);
constexpr size_t kMessageWidth = 26;  // characters a line of the message holds
constexpr float kNameSize = 18;       // the name's letters, up to
constexpr size_t kNameLetters = 16;   // letters of a name that fit at that size

const engine::Color kGood = engine::Color::rgb8(120, 220, 110);
const engine::Color kBad = engine::Color::rgb8(240, 96, 80);
const engine::Color kPaper = engine::Color::rgb8(226, 222, 236);

// A cell that is not among the brushes counts as the first one.
size_t BrushIndex(LevelCell cell) {
    for (size_t i = 0; i < kBrushCount; ++i)
        if (kBrushes[i] == cell) return i;
    return 0;
}

// `text` cut at spaces into lines of about `width` characters, at most `lines` of them.
std::string Wrapped(const std::string& text, size_t width, size_t lines) {
    // Words gather in `line` until the next would pass the width. At width 10, "one two three
    // four" becomes "one two" and "three four". A word longer than the width is not split but gets
    // a line of its own. Lengths are in bytes, so accented text breaks sooner.
    std::string out, line;
    size_t count = 1;
    auto flush = [&] {
        if (!out.empty()) out += '\n';
        out += line;
        line.clear();
    };
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text[i] == ' ';
        if (!end) {
            line += text[i];
            continue;
        }
        if (line.size() <= width) {
            const size_t next = text.find(' ', i + 1);
            const size_t word = (next == std::string::npos ? text.size() : next) - i - 1;
            if (i < text.size() && line.size() + 1 + word <= width) {
                line += ' ';
                continue;
            }
        }
        // Stops before the line past the limit is added; with two lines the rest of the text is
        // dropped.
        if (++count > lines + 1) break;
        flush();
    }
    return out;
}

}  // namespace

void EditorScreen::onStart() {
    // A level played from here has come back: the level screen plays the campaign's again.
    shared().userLevel.reset();
    if (engine::UiNavGroup* group = keys.get()) group->takesArrows = true;
    // Makes the first Refresh draw the field even if the draft's grid equals the initial
    // shownGrid_.
    fresh_ = true;
    editing::NameNewLevel();
    // Taken after the naming and before Refresh, so that arriving here does not rewrite the draft
    // file by itself.
    keptRevision_ = editorSession().draft.revision();
    Refresh();
    PlaceSidePanels();
}

void EditorScreen::PlaceSidePanels() {
    const FieldView* view = field.get();
    const engine::Canvas* ui = canvas.get();
    const engine::Camera* eye = view ? view->camera.get() : nullptr;
    if (!eye || !ui) return;
    const engine::Graphics& g = world().graphics();
    const float w = static_cast<float>(g.screenWidth()), h = static_cast<float>(g.screenHeight());
    const engine::Rect seen = eye->worldView(w, h), pixels = eye->pixelViewport(w, h);
    if (seen.w <= 0) return;
    // Pixels per world unit over pixels per canvas unit: a view 1280 units wide on 1920 px at
    // scale 1.5 gives 1.
    const float unitsToCanvas = pixels.w / seen.w / ui->scaleFactor(w, h);
    const float fromMiddle = kSideCentre * unitsToCanvas;
    for (size_t i = 0; i < sidePanels.size(); ++i)
        if (engine::Object* panel = sidePanels[i].get()) {
            const engine::Vec3 at = panel->transform().localPosition();
            // The first panel goes left of the middle and the other right; the height set in the
            // scene is kept.
            panel->transform().setLocalPosition({i == 0 ? -fromMiddle : fromMiddle, at.y, at.z});
        }
}

bool EditorScreen::OverlayOpen() const {
    for (const engine::Ref<engine::Object>& overlay : overlays)
        if (const engine::Object* o = overlay.get(); o && o->activeInHierarchy()) return true;
    return false;
}

// The overlay test at the top decides who gets the input, so the Back press that opens the
// question cannot also close it in the same frame.
void EditorScreen::onFrame() {
    if (!OverlayOpen()) {
        HandlePointers();
        HandleKeys();
        PlaceSidePanels();
    } else if (const engine::Object* question = leaveQuestion.get();
               question && question->activeInHierarchy() &&
               world().input().pressed(engine::Button::Back)) {
        StayHere();  // the back key answers no
    }
    // An overlay may have opened during this frame's input. The release would then go unseen by
    // the handlers, leaving the stroke open and the draft file unwritten.
    if (OverlayOpen() && (strokePointer_ || keyStroke_)) {
        editorSession().draft.endStroke();
        strokePointer_.reset();
        keyStroke_ = false;
    }
    Refresh();
}

void EditorScreen::PaintAt(CellPos cell) {
    EditorSession& session = editorSession();
    session.draft.paint(cell.column, cell.row, session.brush, session.mirrored);
}

// A press over the field starts a stroke; the pointer paints every cell it crosses until it
// is let go. A press that starts on a button never paints.
void EditorScreen::HandlePointers() {
    FieldView* view = field.get();
    if (!view) return;
    LevelDraft& draft = editorSession().draft;
    for (const engine::PointerEvent& e : world().input().pointerEvents()) {
        using Kind = engine::PointerEvent::Kind;
        // The first pointer down owns the stroke; a second finger is ignored until that one is let
        // go.
        if (e.kind == Kind::Down && !strokePointer_ && !world().ui().hit(e.position)) {
            const std::optional<CellPos> cell = view->CellAt(e.position);
            if (!cell) continue;
            strokePointer_ = e.pointer;
            draft.beginStroke();
            PaintAt(*cell);
            lastCell_ = cell;
            cursorShown_ = false;
        } else if (e.pointer == strokePointer_ && e.kind == Kind::Move) {
            const std::optional<CellPos> cell = view->CellAt(e.position);
            if (!cell || !lastCell_) {
                // Off the field the last cell is forgotten, so a pointer that comes back in
                // elsewhere does not draw a line from where it left.
                lastCell_ = cell;
                if (cell) PaintAt(*cell);
                continue;
            }
            // The cells between the last one and this, so that a fast drag leaves no gap.
            const int dc = cell->column - lastCell_->column, dr = cell->row - lastCell_->row;
            // One step for each cell along the longer axis. From (2,3) to (6,5) takes four steps:
            // (3,4), (4,4), (5,5), (6,5). Within the same cell there are none, so the division by
            // zero is not reached.
            const int steps = std::max(std::abs(dc), std::abs(dr));
            for (int s = 1; s <= steps; ++s)
                PaintAt({lastCell_->column + static_cast<int>(std::lround(float(dc * s) / steps)),
                         lastCell_->row + static_cast<int>(std::lround(float(dr * s) / steps))});
            lastCell_ = cell;
        } else if (e.pointer == strokePointer_ && e.kind == Kind::Up) {
            draft.endStroke();
            strokePointer_.reset();
            lastCell_.reset();
        }
    }
}

void EditorScreen::HandleKeys() {
    engine::Input& input = world().input();
    EditorSession& session = editorSession();
    engine::UiNavGroup* group = keys.get();
    for (size_t i = 0; i < kBrushCount; ++i)
        if (input.pressed(engine::kChoices[i])) PickBrush(static_cast<int>(i));
    const int brush = static_cast<int>(BrushIndex(session.brush));
    // Adding 5 modulo 6 steps back one without going negative: 0 becomes 5. The 6 must match the
    // number of brushes.
    if (input.pressed(Button::ChoicePrevious)) PickBrush((brush + 5) % 6);
    if (input.pressed(Button::ChoiceNext)) PickBrush((brush + 1) % 6);
    if (input.pressed(Button::Undo)) Undo();
    if (input.pressed(Button::Redo)) Redo();
    if (input.pressed(Button::Back)) {
        Back();
        // Leaves before the cursor keys are read, as the question or another scene may now be on
        // its way.
        return;
    }
    if (group && input.pressed(Button::Tab)) {
        // While takesArrows is set, moves drive the field's cursor. Tab hands them to the buttons,
        // starting from the play button, and back again.
        group->takesArrows = !group->takesArrows;
        if (!group->takesArrows) world().ui().select(play.get());
    }
    if (!group || !group->takesArrows) {
        cursorShown_ = false;
        return;
    }
    const engine::NavMove move = world().ui().move();
    const bool painting = input.held(Button::Fire1);
    if (move != engine::NavMove::None || painting || world().ui().submitted()) cursorShown_ = true;
    CellPos& at = session.cursor;
    switch (move) {
        case engine::NavMove::Up:
            // Row 0 is at the bottom, so up adds to the row. The cursor stops at the field's edges
            // and does not wrap.
            at.row = std::min(at.row + 1, LevelGrid::kSize - 1);
            break;
        case engine::NavMove::Down:
            at.row = std::max(at.row - 1, 0);
            break;
        case engine::NavMove::Left:
            at.column = std::max(at.column - 1, 0);
            break;
        case engine::NavMove::Right:
            at.column = std::min(at.column + 1, LevelGrid::kSize - 1);
            break;
        case engine::NavMove::None:
            break;
    }
    // Space (or a pad's A) held paints every cell the cursor goes over, as one stroke.
    if (painting && !keyStroke_) {
        keyStroke_ = true;
        session.draft.beginStroke();
    }
    // The cursor has already moved, so the cell it enters in this frame is painted, including in
    // the frame where the button is let go.
    if (keyStroke_) PaintAt(at);
    if (!painting && keyStroke_) {
        keyStroke_ = false;
        session.draft.endStroke();
    }
    // A submit without Fire1 held paints one cell as a stroke of its own, undone in one step. The
    // test keeps it from cutting into a held stroke.
    if (!painting && world().ui().submitted()) {
        session.draft.beginStroke();
        PaintAt(at);
        session.draft.endStroke();
    }
}

void EditorScreen::PickBrush(int index) {
    if (index >= 0 && index < static_cast<int>(kBrushCount))
        editorSession().brush = kBrushes[size_t(index)];
}

void EditorScreen::Undo() {
    editorSession().draft.undo();
}

void EditorScreen::Redo() {
    editorSession().draft.redo();
}

void EditorScreen::ToggleMirror() {
    editorSession().mirrored = !editorSession().mirrored;
}

void EditorScreen::Clear() {
    editorSession().draft.clear();
}

void EditorScreen::StepLineup(int by) {
    LevelDraft& draft = editorSession().draft;
    // The pace is also the number of the shipped level whose line-up is taken, and stops at both
    // ends. Stepping replaces the whole line-up, tanks chosen by hand included.
    const int level =
        std::clamp(draft.pace() + by, LevelSource::kSlowestPace, LevelSource::kFastestPace);
    editing::TakeLineupOf(world().resources(), level);
}

void EditorScreen::CycleTank(int tank) {
    LevelDraft& draft = editorSession().draft;
    if (tank < 0 || tank >= kLineupTanks) return;
    // Kinds count from 1, so the remainder comes before the addition: with four kinds, 3 gives 4
    // and 4 gives 1.
    draft.setKind(tank, draft.lineup()[size_t(tank)] % kEnemyKinds + 1);
}

void EditorScreen::Play() {
    // The level screen reads what BeginPlay hands over, so the scene loads only when that
    // succeeds.
    if (editing::BeginPlay()) world().loadScene(scenes::kLevel);
}

void EditorScreen::Save() {
    editing::Save();
}

void EditorScreen::Share() {
    editing::Share();
}

void EditorScreen::Back() {
    if (!editorSession().draft.saved()) {
        // With no question object in the scene, the screen is left at once even if the level is
        // unsaved.
        if (engine::Object* question = leaveQuestion.get()) {
            question->setActive(true);
            return;
        }
    }
    LeaveNow();
}

void EditorScreen::LeaveNow() {
    world().loadScene(scenes::kMainMenu);
}

void EditorScreen::StayHere() {
    if (engine::Object* question = leaveQuestion.get()) question->setActive(false);
}

void EditorScreen::ShowMessage() {
    engine::UiText* text = message.get();
    if (!text) return;
    const EditorMessage& m = editorSession().message;
    if (m.key.empty()) {
        text->text = std::string();
        return;
    }
    // The session holds a key rather than finished text, so the message is looked up again at each
    // refresh. The detail starts on its own line and is cut to two.
    text->text = Localisation::GetString(m.key) +
                 (m.detail.empty() ? "" : "\n" + Wrapped(m.detail, kMessageWidth, 2));
    text->color = m.problem ? kBad : kPaper;
}

void EditorScreen::Refresh() {
    EditorSession& session = editorSession();
    const LevelDraft& draft = session.draft;
    // Working out what can be reached covers the whole grid, so it is repeated only after the grid
    // has changed.
    if (FieldView* view = field.get(); view && (fresh_ || !(draft.grid() == shownGrid_))) {
        const LevelGrid& grid = draft.grid();
        FieldView::Blocked blocked{};
        // A spawn is marked blocked when no way leads from it to the place the base is attacked
        // from.
        for (size_t i = 0; i < blocked.size(); ++i)
            blocked[i] =
                !LevelChecker::reachable(grid, LevelChecker::kSpawns[i], LevelChecker::kBaseAttack);
        view->Show(grid, LevelChecker::reachableCells(grid), blocked);
        shownGrid_ = grid;
    }
    fresh_ = false;
    // Every change is kept at once, a stroke when it ends.
    if (!draft.inStroke() && draft.revision() != keptRevision_) {
        editing::KeepDraft();
        // Noted even when keeping failed; otherwise the write and its log line would repeat in
        // every frame. The next change tries again.
        keptRevision_ = draft.revision();
    }
    if (FieldView* view = field.get()) view->ShowCursor(session.cursor, cursorShown_);
    // The same check that BeginPlay makes, so the button and the verdict agree with what a press
    // will do.
    const bool playable = editing::PlayProblems().empty();
    if (engine::UiText* t = verdict.get()) {
        t->text = Localisation::GetString(playable ? Key("EditorReady") : Key("EditorNoWay"));
        t->color = playable ? kGood : kBad;
    }
    if (engine::UiButton* b = play.get()) b->interactable = playable;
    if (engine::UiButton* b = undo.get()) b->interactable = draft.canUndo();
    if (engine::UiButton* b = redo.get()) b->interactable = draft.canRedo();
    if (engine::UiText* t = name.get()) {
        t->text = draft.name() + (draft.saved() ? "" : " *");
        // A long name takes smaller letters, to stay on its button.
        size_t letters = 0;
        // Next() moves `i` past a whole letter, so this counts letters and not bytes, the unsaved
        // mark included.
        for (size_t i = 0; i < t->text->size(); ++letters)
            engine::utf8::Next(t->text.get(), i);
        // Shrinks in proportion, so the width stays about the same: 24 letters give 18 * 16 / 24 =
        // 12.
        t->fontSize =
            letters <= kNameLetters ? kNameSize : kNameSize * float(kNameLetters) / float(letters);
    }
    const size_t brush = BrushIndex(session.brush);
    if (engine::UiText* t = brushName.get()) t->text = Localisation::GetString(kBrushKeys[brush]);
    for (size_t i = 0; i < brushChosen.size(); ++i)
        if (engine::Object* o = brushChosen[i].get()) o->setActive(i == brush);
    if (engine::Object* o = mirrorOn.get()) o->setActive(session.mirrored);
    if (engine::UiText* t = lineupLevel.get()) t->text = std::to_string(draft.pace());
    // Kinds count from 1 and the pictures from 0, hence the subtraction.
    for (size_t i = 0; i < tanks.size(); ++i)
        if (engine::UiImage* image = tanks[i].get())
            image->sprite = tankLooks[size_t(draft.lineup()[i] - 1)];
    ShowMessage();
}

}  // namespace game
