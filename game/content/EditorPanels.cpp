// The panels over the construction mode: the list of levels to open (the player's slots, the
// shared levels, the game's levels world by world), the naming of the level, and the
// question before leaving a level that is not saved.
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"
#include "game/content/Assets.h"
#include "game/content/EditorScene.h"
#include "game/content/UiParts.h"
#include "game/editor/EditorScreen.h"
#include "game/editor/LevelsPanel.h"
#include "game/editor/NamePanel.h"
#include "game/localisation/TextKeys.h"

namespace game {

namespace {

using engine::Object;
using engine::Vec2;
using text::Key;

// Anchors to the middle of the parent's top edge, so a more negative y in the offsets lies further
// down the panel.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
using ui::kGold;
using ui::kPaper;

// A plain button whose caption the panel fills (a level's name, a number).
engine::UiButton& Entry(Object& parent, const std::string& name, Vec2 size, Vec2 at,
                        engine::AudioSource& click, engine::UiText*& caption,
                        const char* font = "sans") {
    // The caption starts empty and is handed back through the reference, so the caller can fill it
    // now or keep it for the panel to fill later.
    engine::UiButton& b = ui::Button(parent, name, art::kButton, kTop, size, at, &click);
    b.pressedSprite = parent.world().graphics().sprite(art::kButtonPressed);
    // Four units narrower than the button on each side, which keeps long names off its edge.
    caption = &ui::Text(b.object(), "Caption", "", ui::kCentre, {size.x - 8, size.y}, {}, 20,
                        kPaper, 0, font);
    return b;
}

// The position of a caption, its frame in tabChosen and the value cast to LevelsPanel::Tab are all
// the same i, so the keys must stay in the order of that enum.
void AddTabs(Object& panel, engine::AudioSource& click, LevelsPanel& list) {
    const char* keys[] = {Key("EditorMyLevels"), Key("EditorSharedLevels"),
                          Key("EditorGameLevels")};
    LevelsPanel* p = &list;
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at x -196, 0 and 196; at 190 wide they leave a gap of 6.
        engine::UiButton& tab =
            ui::CaptionButton(panel, std::string("Tab ") + std::to_string(i + 1), keys[i], kTop,
                              {190, 44}, {-196.f + 196.f * float(i), -42}, &click);
        list.tabChosen[size_t(i)] = ChosenFrame(tab.object(), {190, 44}).ref();
        // Captures i by value, so each tab keeps its own number after the loop has ended.
        tab.onClick.bind([p, i] { p->ShowTab(static_cast<LevelsPanel::Tab>(i)); });
    }
}

// Builds one page of rows that the panel reuses for the lists it shows by name. A row reports only
// its place on the page, 0 to kPerPage - 1, and the panel has to work out which level that means.
void AddNameList(Object& panel, engine::AudioSource& click, LevelsPanel& list) {
    Object& part = ui::Fill(panel, "Names");
    LevelsPanel* p = &list;
    for (int i = 0; i < LevelsPanel::kPerPage; ++i) {
        engine::UiText* caption = nullptr;
        // Rows are 42 apart and 38 high: the first is centred at y -100, the third at -184.
        engine::UiButton& entry = Entry(part, "Entry " + std::to_string(i + 1), {460, 38},
                                        {0, -100.f - 42.f * float(i)}, click, caption);
        list.entries[size_t(i)] = engine::refOf(&entry);
        list.entryTexts[size_t(i)] = engine::refOf(caption);
        entry.onClick.bind([p, i] { p->PickEntry(i); });
    }
    // Shares the space of the rows, at y -160, so it is meant for a list without entries.
    list.emptyText =
        engine::refOf(&ui::Text(part, "Nothing", "", kTop, {460, 40}, {0, -160}, 22, kPaper));
    list.pageText = engine::refOf(
        &ui::Text(part, "Page", "", kTop, {160, 26}, {0, -396}, 18, kGold, 0, "pixel"));
    engine::UiButton& before =
        ui::Button(part, "Page Before", art::kMenuArrowLeft, kTop, {28, 44}, {-270, -226}, &click);
    before.onClick.bind([p] { p->Page(-1); });
    engine::UiButton& after =
        ui::Button(part, "Page After", art::kMenuArrowRight, kTop, {28, 44}, {270, -226}, &click);
    after.onClick.bind([p] { p->Page(1); });
    // Kept by the panel so that it can reach the two arrows after the scene is built.
    list.previousPage = engine::refOf(&before);
    list.nextPage = engine::refOf(&after);
    // The whole part is kept as one reference, so the tabs can switch its rows, arrows and texts
    // together.
    list.listPart = part.ref();
}

// Builds the buttons for five worlds and 35 levels. Their numbers never change, so the captions
// are written here; the level buttons pass only a number from 1 to 35, and the world comes from
// the last PickWorld.
void AddGameLevels(Object& panel, engine::AudioSource& click, LevelsPanel& list) {
    Object& part = ui::Fill(panel, "Game Levels");
    LevelsPanel* p = &list;
    for (int w = 1; w <= 5; ++w) {
        engine::UiText* caption = nullptr;
        // World 1 is centred at x -216 and world 5 at 216, so the row is even about the middle.
        engine::UiButton& b = Entry(part, "World " + std::to_string(w), {92, 40},
                                    {-216.f + 108.f * float(w - 1), -100}, click, caption, "pixel");
        caption->text = std::to_string(w);
        list.worldChosen[size_t(w - 1)] = ChosenFrame(b.object(), {92, 40}).ref();
        b.onClick.bind([p, w] { p->PickWorld(w); });
    }
    list.worldName =
        engine::refOf(&ui::Text(part, "World Name", "", kTop, {460, 30}, {0, -144}, 22, kGold));
    for (int l = 1; l <= 35; ++l) {
        engine::UiText* caption = nullptr;
        // Seven to a row, counted from 0. Level 8 gives column 0, row 1 and lands at (-216, -228);
        // level 35 gives column 6, row 4 and lands at (216, -354).
        const int column = (l - 1) % 7, row = (l - 1) / 7;
        engine::UiButton& b = Entry(part, "Level " + std::to_string(l), {62, 36},
                                    {-216.f + 72.f * float(column), -186.f - 42.f * float(row)},
                                    click, caption, "pixel");
        caption->text = std::to_string(l);
        b.onClick.bind([p, l] { p->PickLevel(l); });
    }
    // Both parts fill the same panel, so this one starts hidden and the names start shown.
    part.setActive(false);
    list.gamePart = part.ref();
}

LevelsPanel& AddLevelList(Object& canvas, engine::AudioSource& click) {
    Object& panel = ui::Question(canvas, "Levels", {600, 500});
    // The question's parent is the layer behind the panel. The component sits there, so switching
    // that one object shows or hides the layer and the panel together.
    Object& dim = *panel.parent();
    auto& list = dim.add<LevelsPanel>();
    AddTabs(panel, click, list);
    AddNameList(panel, click, list);
    AddGameLevels(panel, click, list);
    LevelsPanel* p = &list;
    ui::CaptionButton(panel, "Cancel", Key("EditorCancel"), kBottom, {200, 46}, {0, 42}, &click)
        .onClick.bind([p] { p->Close(); });
    // Hidden only after every tab and row is built and referenced.
    dim.setActive(false);
    return list;
}

NamePanel& AddNaming(Object& canvas, engine::AudioSource& click) {
    Object& panel = ui::Question(canvas, "Naming", {520, 270});
    Object& dim = *panel.parent();
    auto& naming = dim.add<NamePanel>();
    ui::KeyText(panel, "Title", Key("EditorName"), kTop, {470, 40}, {0, -44}, 26, kPaper);
    Object& box = ui::Node(panel, "Name Box", kTop, {440, 54}, {0, -108});
    // The box is only a backdrop, so it does not take presses.
    ui::Panel(box, art::kMenuScreen).raycastTarget = false;
    naming.field =
        engine::refOf(&ui::Text(box, "Typed", "", ui::kCentre, {420, 44}, {}, 24, kGold));
    // A pointer to the component, not to anything local, because the handlers run long after this
    // function returns.
    NamePanel* n = &naming;
    engine::UiButton& ok =
        ui::CaptionButton(panel, "OK", Key("OK"), kBottom, {190, 54}, {-110, 52}, &click);
    ok.onClick.bind([n] { n->Confirm(); });
    ui::CaptionButton(panel, "Cancel", Key("EditorCancel"), kBottom, {190, 54}, {110, 52}, &click)
        .onClick.bind([n] { n->Cancel(); });
    // Key navigation starts from OK, so a typed name can be confirmed at once.
    panel.get<engine::UiNavGroup>()->first = engine::refOf(&ok);
    dim.setActive(false);
    return naming;
}

// Unlike the other two panels it has no component of its own: Yes and No go straight to the editor
// screen, and the caller gets the layer to show and hide.
Object& AddLeaving(Object& canvas, engine::AudioSource& click, EditorScreen& screen) {
    Object& panel = ui::Question(canvas, "Leaving", {520, 240});
    ui::KeyText(panel, "Question", Key("EditorLeave"), kTop, {470, 70}, {0, -70}, 26, kPaper);
    EditorScreen* editor = &screen;
    ui::CaptionButton(panel, "Yes", Key("Yes"), kBottom, {190, 54}, {-110, 52}, &click)
        .onClick.bind([editor] { editor->LeaveNow(); });
    engine::UiButton& no =
        ui::CaptionButton(panel, "No", Key("No"), kBottom, {190, 54}, {110, 52}, &click);
    no.onClick.bind([editor] { editor->StayHere(); });
    // No is the starting choice, so a hasty press keeps the player with the unsaved level.
    panel.get<engine::UiNavGroup>()->first = engine::refOf(&no);
    Object& dim = *panel.parent();
    dim.setActive(false);
    return dim;
}

}  // namespace

// Builds the three panels, each hidden, and returns plain pointers to objects that belong to the
// canvas. They are added after the side panels so that they draw above them.
EditorPanels AddEditorPanels(Object& canvas, engine::AudioSource& click, EditorScreen& screen) {
    EditorPanels panels;
    panels.levels = &AddLevelList(canvas, click);
    panels.naming = &AddNaming(canvas, click);
    panels.leaving = &AddLeaving(canvas, click, screen);
    return panels;
}

}  // namespace game
