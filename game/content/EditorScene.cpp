/*
 * Builds the level construction screen and wires it to EditorScreen. That component is created
 * first, because the later steps store references in it and bind buttons to it. The console's
 * camera comes next and is handed to the field view, then the two side panels fill the space
 * beside the field. The panels over the screen are built last, so the buttons that open the naming
 * and the level list travel back in Openers and are bound at the end.
 */
#include "game/content/EditorScene.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/content/Assets.h"
#include "game/content/LevelSceneParts.h"
#include "game/content/UiParts.h"
#include "game/display/CameraAspect.h"
#include "game/display/ConsoleLayout.h"
#include "game/editor/EditorScreen.h"
#include "game/editor/FieldView.h"
#include "game/editor/LevelsPanel.h"
#include "game/editor/NamePanel.h"
#include "game/localisation/TextKeys.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;
using text::Key;

// Shared by both side panels; the offsets of their contents are measured from the top edge within
// these 584 units.
constexpr Vec2 kSidePanel{224, 584};
constexpr Vec2 kTop{0.5f, 1};
using ui::kGold;
using ui::kPaper;
const engine::Color kDim = engine::Color::rgb8(150, 146, 172);

// What the panel builders need, passed as one argument. It lives on the stack of BuildEditorScene,
// so button handlers copy a pointer to the EditorScreen and never refer to this struct.
struct Screen {
    engine::World& world;
    engine::AudioSource& click;
    EditorScreen& editor;
};

const engine::Sprite* SpriteOf(engine::World& world, const char* name) {
    return world.graphics().sprite(name);
}

// The level screen's camera and console, without its side panel: the editor's own panels
// stand on the console's sides.
engine::Camera& AddConsole(engine::World& world, engine::Canvas& canvas) {
    LevelConsole console = BuildConsole(world);
    // The canvas in the camera's units: the panels keep their places beside the field.
    console.layout->canvas = engine::refOf(&canvas);
    // The HUD and its camera come with the shared console, so they are switched off rather than
    // left unbuilt.
    console.hud->setActive(false);
    console.hudCamera->object().setActive(false);
    ConsoleLayout* layout = console.layout;
    // Fits the layout again whenever the camera's aspect component reports a size, so the bound
    // pointer has to live as long as that component.
    console.aspect->OnSized.bind([layout] { layout->Fit(); });
    return *console.main;
}

void AddField(engine::World& world, engine::Camera& camera, EditorScreen& editor) {
    // Its pictures are set before it builds its cells, when it first becomes active.
    Object& field = world.create("Field");
    field.setActive(false);
    auto& view = field.add<FieldView>();
    view.camera = engine::refOf(&camera);
    // The pictures are told apart only by their position in this list, which has to follow the
    // order FieldView reads them in. Inserting one in the middle shifts all that follow.
    view.looks = {SpriteOf(world, art::kEditorGround),  SpriteOf(world, art::kEditorBrick),
                  SpriteOf(world, art::kEditorSteel),   SpriteOf(world, art::kWater),
                  SpriteOf(world, art::kIce),           SpriteOf(world, art::kTrees),
                  SpriteOf(world, art::kEditorShade),   SpriteOf(world, art::kEditorCursor),
                  SpriteOf(world, art::kEditorBlocked), SpriteOf(world, art::kEditorLock),
                  SpriteOf(world, art::kEagle),         SpriteOf(world, art::kEditorEnemy[0]),
                  SpriteOf(world, art::kEditorPlayer)};
    field.setActive(true);
    // The screen reaches the field through this reference, so it is set before any button can be
    // pressed.
    editor.field = engine::refOf(&view);
}

// A square key with an icon.
engine::UiButton& KeyButton(Screen& s, Object& parent, const std::string& name, const char* icon,
                            Vec2 size, Vec2 position) {
    engine::UiButton& b = ui::Button(parent, name, art::kEditorKey, kTop, size, position, &s.click);
    b.pressedSprite = SpriteOf(s.world, art::kEditorKeyPressed);
    Object& picture = ui::Node(b.object(), "Icon", ui::kCentre, {32, 32});
    // The icon lies over the key, so it must not take the presses meant for it.
    ui::Picture(picture, icon).raycastTarget = false;
    return b;
}

// On a side of the console, beside the field: the screen keeps it there.
Object& SidePanel(Object& root, const char* name, float side, EditorScreen& editor) {
    // Side -1 puts the centre at x -480 and side 1 at 480; the panel is 224 wide, so the right one
    // covers 368 to 592.
    Object& panel = ui::Node(root, name, ui::kCentre, kSidePanel, {side * 480, -26});
    ui::Panel(panel, art::kMenuPanel);
    // Index 0 is the left panel and 1 the right.
    editor.sidePanels[side < 0 ? 0 : 1] = panel.ref();
    return panel;
}

// Adds the six brushes. The button's number is all that PickBrush receives, so the order of the
// pictures here has to agree with the order of the brushes in EditorScreen.
void AddBrushes(Screen& s, Object& panel) {
    const char* looks[] = {art::kEditorBrick, art::kEditorSteel, art::kWater,
                           art::kIce,         art::kTrees,       art::kEditorGround};
    EditorScreen* editor = &s.editor;
    for (int i = 0; i < 6; ++i) {
        // Three to a row, 66 apart. Brush 5 has i = 4, which gives column 1, row 1 and the place
        // (0, -170).
        const Vec2 at{-66.f + 66.f * static_cast<float>(i % 3), -104.f - 66.f * float(i / 3)};
        engine::UiButton& b = ui::Button(panel, "Brush " + std::to_string(i + 1), looks[i], kTop,
                                         {54, 54}, at, &s.click);
        // The frame goes under the same index as the brush, so the screen can show the chosen one
        // and hide the others.
        editor->brushChosen[size_t(i)] = ChosenFrame(b.object(), {54, 54}).ref();
        b.onClick.bind([editor, i] { editor->PickBrush(i); });
    }
    // One text below the grid serves all six brushes.
    s.editor.brushName =
        engine::refOf(&ui::Text(panel, "Brush Name", "", kTop, {200, 30}, {0, -218}, 22, kPaper));
}

// Adds the editing keys in two columns at x -46 and 46, with Back alone at the bottom of the
// panel.
void AddTools(Screen& s, Object& panel) {
    EditorScreen* editor = &s.editor;
    engine::UiButton& undo =
        KeyButton(s, panel, "Undo", art::kEditorIconUndo, {78, 54}, {-46, -284});
    undo.onClick.bind([editor] { editor->Undo(); });
    engine::UiButton& redo =
        KeyButton(s, panel, "Redo", art::kEditorIconRedo, {78, 54}, {46, -284});
    redo.onClick.bind([editor] { editor->Redo(); });
    engine::UiButton& mirror =
        KeyButton(s, panel, "Mirror", art::kEditorIconMirror, {78, 54}, {-46, -350});
    // Mirror is a switch, not a single action, so it gets a frame to show that it is on.
    editor->mirrorOn = ChosenFrame(mirror.object(), {78, 54}).ref();
    mirror.onClick.bind([editor] { editor->ToggleMirror(); });
    KeyButton(s, panel, "Clear", art::kEditorIconClear, {78, 54}, {46, -350})
        .onClick.bind([editor] { editor->Clear(); });
    // Undo and Redo are kept by the screen, while Clear and Back need only their handlers.
    editor->undo = engine::refOf(&undo);
    editor->redo = engine::refOf(&redo);
    KeyButton(s, panel, "Back", art::kEditorIconBack, {78, 54}, {-46, -536}).onClick.bind([editor] {
        editor->Back();
    });
}

void AddLeftPanel(Screen& s, Object& root) {
    Object& panel = SidePanel(root, "Tools", -1, s.editor);
    ui::KeyText(panel, "Title", Key("Construct"), kTop, {200, 40}, {0, -38}, 28, kGold);
    AddBrushes(s, panel);
    AddTools(s, panel);
}

// Shows the 20 tanks of a lineup as buttons. A press passes the tank's place to CycleTank, and the
// arrows pass -1 or 1 to StepLineup.
void AddLineup(Screen& s, Object& panel) {
    EditorScreen* editor = &s.editor;
    ui::KeyText(panel, "Lineup Caption", Key("EditorLineup"), kTop, {204, 24}, {0, -176}, 16, kDim);
    engine::UiButton& less = ui::Button(panel, "Lineup Before", art::kMenuArrowLeft, kTop, {26, 40},
                                        {-60, -212}, &s.click);
    less.onClick.bind([editor] { editor->StepLineup(-1); });
    engine::UiButton& more = ui::Button(panel, "Lineup After", art::kMenuArrowRight, kTop, {26, 40},
                                        {60, -212}, &s.click);
    more.onClick.bind([editor] { editor->StepLineup(1); });
    editor->lineupLevel = engine::refOf(
        &ui::Text(panel, "Lineup Level", "", kTop, {80, 36}, {0, -212}, 26, kGold, 0, "pixel"));
    for (int i = 0; i < 20; ++i) {
        // Five to a row in four rows, 38 apart. Tank 8 has i = 7, so column 2, row 1 and the place
        // (0, -296); the last, i = 19, lands at (76, -372).
        const Vec2 at{-76.f + 38.f * static_cast<float>(i % 5), -258.f - 38.f * float(i / 5)};
        engine::UiButton& tank = ui::Button(panel, "Tank " + std::to_string(i + 1), art::kEditorKey,
                                            kTop, {36, 36}, at, &s.click);
        Object& picture = ui::Node(tank.object(), "Kind", ui::kCentre, {28, 28});
        // A first picture only; the reference kept below lets the screen put in the tank's real
        // kind.
        engine::UiImage& look = ui::Picture(picture, art::kEditorEnemy[0]);
        look.raycastTarget = false;
        editor->tanks[size_t(i)] = engine::refOf(&look);
        tank.onClick.bind([editor, i] { editor->CycleTank(i); });
    }
    // The four looks are stored once, so changing a tank's kind needs no lookup by name.
    for (int k = 0; k < 4; ++k)
        editor->tankLooks[size_t(k)] = SpriteOf(s.world, art::kEditorEnemy[k]);
}

// The buttons that open the panels over the screen, built after it.
struct Openers {
    // Both are set by AddRightPanel before the struct is returned, and the buttons belong to the
    // panel.
    engine::UiButton* name = nullptr;
    engine::UiButton* levels = nullptr;
};

// Builds the right side from the top down: name, verdict, message, lineup and the action buttons.
// Name and Levels get no handler here, because the panels they open do not exist yet.
Openers AddRightPanel(Screen& s, Object& root) {
    Object& panel = SidePanel(root, "Level", 1, s.editor);
    EditorScreen* editor = &s.editor;
    engine::UiButton& name =
        ui::Button(panel, "Level Name", art::kButton, kTop, {204, 44}, {0, -36}, &s.click);
    name.pressedSprite = SpriteOf(s.world, art::kButtonPressed);
    // The caption is kept rather than the button, as it is the level's name that changes.
    editor->name = engine::refOf(
        &ui::Text(name.object(), "Caption", "", ui::kCentre, {196, 44}, {}, 18, kPaper));
    editor->verdict =
        engine::refOf(&ui::Text(panel, "Verdict", "", kTop, {204, 42}, {0, -84}, 15, kPaper));
    editor->message =
        engine::refOf(&ui::Text(panel, "Message", "", kTop, {204, 54}, {0, -136}, 13, kPaper));
    AddLineup(s, panel);
    engine::UiButton& save =
        ui::CaptionButton(panel, "Save", Key("EditorSave"), kTop, {204, 40}, {0, -410}, &s.click);
    save.onClick.bind([editor] { editor->Save(); });
    ui::CaptionButton(panel, "Share", Key("EditorShare"), kTop, {204, 40}, {0, -454}, &s.click)
        .onClick.bind([editor] { editor->Share(); });
    engine::UiButton& levels = ui::CaptionButton(panel, "Levels", Key("EditorLevels"), kTop,
                                                 {204, 40}, {0, -498}, &s.click);
    engine::UiButton& play =
        ui::CaptionButton(panel, "Play", Key("EditorPlay"), kTop, {204, 56}, {0, -550}, &s.click);
    play.onClick.bind([editor] { editor->Play(); });
    // Besides the screen's own use, this reference gives the key navigation its starting button,
    // so it has to be set before BuildEditorScene reads it.
    editor->play = engine::refOf(&play);
    return {&name, &levels};
}

}  // namespace

// A gold frame round a button, shown while its choice is on.
engine::Object& ChosenFrame(Object& button, engine::Vec2 size) {
    // Ten units larger than the button, so a 54 by 54 brush gets a 64 by 64 frame that stands out
    // by 5 on each side.
    Object& frame = ui::Node(button, "Chosen", ui::kCentre, {size.x + 10, size.y + 10});
    engine::UiImage& image = ui::Picture(frame, art::kEditorChosen);
    // The 6 pixel border is kept whole and drawn at 1.5 times its size, 9 units, so the frame
    // looks alike on buttons of different shapes.
    image.slice = 6;
    image.sliceScale = 1.5f;
    // The frame covers the button, so presses must pass through it.
    image.raycastTarget = false;
    frame.setActive(false);
    return frame;
}

void BuildEditorScene(engine::World& world) {
    engine::AudioSource& click = ui::ClickSound(world);
    auto& editor = world.create("EditorScreen").add<EditorScreen>();
    Object& canvas = ui::Canvas(world);
    // The canvas component was added by ui::Canvas; the next line dereferences it, so it has to be
    // there.
    editor.canvas = engine::refOf(canvas.get<engine::Canvas>());
    engine::Camera& camera = AddConsole(world, *canvas.get<engine::Canvas>());
    AddField(world, camera, editor);
    Object& root = ui::Fill(canvas, "Editor");
    auto& keys = root.add<engine::UiNavGroup>();
    editor.keys = engine::refOf(&keys);
    Screen s{world, click, editor};
    AddLeftPanel(s, root);
    Openers openers = AddRightPanel(s, root);
    // Needs AddRightPanel to have run, since that is where Play is created.
    keys.first = editor.play;
    // Over the screen: built after it, so drawn over it.
    EditorPanels panels = AddEditorPanels(canvas, click, editor);
    NamePanel* naming = panels.naming;
    LevelsPanel* levels = panels.levels;
    openers.name->onClick.bind([naming] { naming->Open(); });
    openers.levels->onClick.bind([levels] { levels->Open(); });
    // The layers of all three panels, so the screen can tell whether one of them is open over it.
    editor.overlays = {panels.levels->object().ref(), panels.naming->object().ref(),
                       panels.leaving->ref()};
    // The same object as the third overlay, kept under its own name because the screen itself has
    // to open it.
    editor.leaveQuestion = panels.leaving->ref();
}

}  // namespace game
