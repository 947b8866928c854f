// The construction mode as a player uses it: painting with a finger, the mouse and the
// keys, the live check, saving under names that never overwrite another level, a file that
// does not parse, and leaving.
#include <gtest/gtest.h>

#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiText.h"
#include "game/Game.h"
#include "game/editor/EditorScreen.h"
#include "game/editor/EditorSession.h"
#include "game/editor/FieldView.h"
#include "game/editor/LevelShelf.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/Localisation.h"
#include "game/world/SharedState.h"
#include "tests/support/FrontEndWorld.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Button;
using engine::PointerEvent;
using game::LevelCell;
using testing_support::FrontEndRun;

class EditorScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        run_.open(game::scenes::kEditor);
        run_.frame();
    }
    const game::LevelGrid& grid() const { return game::editorSession().draft.grid(); }
    game::EditorScreen& screen() {
        return *run_.world().find("EditorScreen")->get<game::EditorScreen>();
    }
    std::string shown(engine::Ref<engine::UiText>& text) { return text.get()->text; }
    engine::Vec2 at(int column, int row) {
        return run_.world().find("Field")->get<game::FieldView>()->ScreenPointOf({column, row});
    }
    // A drag of the mouse through the cells, one frame each.
    void drag(std::vector<game::CellPos> cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            engine::InputFrame f;
            f.pointers = {{i == 0 ? PointerEvent::Kind::Down : PointerEvent::Kind::Move, 0,
                           at(cells[i].column, cells[i].row)}};
            run_.frame(f);
        }
        engine::InputFrame up;
        up.pointers = {{PointerEvent::Kind::Up, 0, at(cells.back().column, cells.back().row)}};
        run_.frame(up);
    }

    engine::Preferences prefs_;
    engine::Device device_;
    FrontEndRun run_{prefs_, device_};
};

TEST_F(EditorScreenTest, PaintsWithTheMouseTheFingerAndTheKeys) {
    drag({{3, 10}, {8, 10}});  // a fast drag leaves no gap
    for (int column = 3; column <= 8; ++column)
        EXPECT_EQ(grid().at(column, 10), LevelCell::Brick);
    run_.tap("Brush 2");
    run_.tap("Mirror");
    drag({{2, 5}});
    EXPECT_EQ(grid().at(2, 5), LevelCell::Steel);
    EXPECT_EQ(grid().at(23, 5), LevelCell::Steel);
    drag({{12, 24}, {12, 22}});  // over a spawn point's ground: it stays
    EXPECT_EQ(grid().at(12, 24), game::LevelChecker::emptyLevel().at(12, 24));
    EXPECT_EQ(grid().at(12, 22), LevelCell::Steel);

    // The keys: a brush by its digit, the cursor on the arrows, Space to paint.
    run_.press(Button::Choice3);
    game::editorSession().cursor = {5, 15};
    engine::InputFrame paint;
    paint.buttons = engine::bit(Button::Fire1);
    run_.frame(paint);
    paint.buttons |= engine::bit(Button::NavRight);
    run_.frame(paint);
    run_.frame();
    EXPECT_EQ(grid().at(5, 15), LevelCell::Water);
    EXPECT_EQ(grid().at(6, 15), LevelCell::Water);
    run_.press(Button::Undo);  // the keys' stroke goes as one
    EXPECT_EQ(grid().at(5, 15), LevelCell::Empty);
    EXPECT_EQ(grid().at(6, 15), LevelCell::Empty);
    run_.press(Button::Redo);
    EXPECT_EQ(grid().at(6, 15), LevelCell::Water);
}

TEST_F(EditorScreenTest, ALevelWithoutAWayToTheBaseCannotBePlayed) {
    run_.tap("Brush 2");
    std::vector<game::CellPos> wall;
    for (int column = 0; column < 26; ++column)
        wall.push_back({column, 18});
    drag(wall);
    EXPECT_EQ(shown(screen().verdict), game::Localisation::GetString("EditorNoWay"));
    EXPECT_FALSE(screen().play.get()->interactable);
    run_.tap("Play");
    EXPECT_EQ(run_.scene(), game::scenes::kEditor);
    run_.tap("Save");  // it can be saved all the same
    EXPECT_TRUE(game::Shelf().has(game::LevelShelf::Part::Slots, game::LevelDraft::kNewName));
    run_.press(Button::Undo);
    EXPECT_EQ(shown(screen().verdict), game::Localisation::GetString("EditorReady"));
    run_.tap("Play");
    run_.frame();
    EXPECT_EQ(run_.scene(), game::scenes::kLevel);
    ASSERT_TRUE(game::shared().userLevel);
    EXPECT_EQ(game::shared().userLevel->grid, grid());
    // A world picked in the main menu afterwards plays its own levels.
    run_.open(game::scenes::kMainMenu);
    run_.frame();
    run_.tap("1");
    EXPECT_FALSE(game::shared().userLevel);
}

TEST_F(EditorScreenTest, SavingNeverWritesOverAnotherLevel) {
    drag({{4, 4}});
    run_.tap("Save");
    const std::string first = game::LevelDraft::kNewName;
    ASSERT_TRUE(game::Shelf().has(game::LevelShelf::Part::Slots, first));
    // A new level from the game's levels, named as the saved one: saving it is refused.
    run_.tap("Levels");
    run_.tap("Tab 3");
    run_.tap("Level 2");
    game::editorSession().draft.rename(first);
    run_.tap("Save");
    EXPECT_EQ(game::editorSession().message.key, "EditorNameTaken");
    std::string problem;
    EXPECT_EQ(game::Shelf()
                  .read(game::LevelShelf::Part::Slots, first, problem)
                  .value_or("")
                  .find("World"),
              std::string::npos);
    // Named anew by typing, it is saved beside the first.
    run_.tap("Level Name");
    engine::InputFrame typed;
    typed.text = std::string(8, engine::kErase) + "Second";
    run_.frame(typed);
    run_.tap("OK");
    EXPECT_EQ(game::editorSession().draft.name(), "Second");
    run_.tap("Save");
    EXPECT_EQ(game::Shelf().names(game::LevelShelf::Part::Slots),
              (std::vector<std::string>{first, "Second"}));
    // The first opens again from the list, as it was saved.
    run_.tap("Levels");
    run_.tap("Entry 1");
    EXPECT_EQ(grid().at(4, 4), LevelCell::Brick);
    EXPECT_EQ(game::editorSession().draft.name(), first);
}

TEST_F(EditorScreenTest, AFileThatDoesNotParseLeavesTheFieldAndSaysWhere) {
    drag({{7, 7}});
    const std::string broken = "; fort\nlineup 1111\n" + std::string(26, '.') + "\n";
    game::OpenEditor(run_.world(), game::LevelFile{"fort", broken});
    EXPECT_EQ(grid().at(7, 7), LevelCell::Brick);
    const game::EditorMessage& m = game::editorSession().message;
    EXPECT_TRUE(m.problem);
    EXPECT_EQ(m.key, "EditorFileError");
    EXPECT_EQ(m.detail.rfind("fort.txt:2:", 0), 0u) << m.detail;
}

TEST_F(EditorScreenTest, AsksBeforeLeavingALevelThatIsNotSaved) {
    run_.press(Button::Back);
    EXPECT_EQ(run_.scene(), game::scenes::kMainMenu) << "nothing painted: nothing to lose";
    run_.open(game::scenes::kEditor);
    run_.frame();
    drag({{9, 9}});
    run_.press(Button::Back);
    EXPECT_TRUE(run_.shown("Leaving"));
    run_.press(Button::Back);  // the back key answers no
    EXPECT_FALSE(run_.shown("Leaving"));
    EXPECT_EQ(run_.scene(), game::scenes::kEditor);
    run_.tap("Back");
    run_.tap("Yes");
    run_.frame();
    EXPECT_EQ(run_.scene(), game::scenes::kMainMenu);
    // Coming back by the main menu's entry, the level is still there.
    run_.tap("Construct");
    run_.frame();
    EXPECT_EQ(run_.scene(), game::scenes::kEditor);
    EXPECT_EQ(grid().at(9, 9), LevelCell::Brick);
}

// A level that was being built when the program stopped (a crash, a closed window) is
// there again in the next run, still marked as not saved, in its slot.
TEST(EditorDraft, OutlivesTheRunThatBuiltIt) {
    testing_support::TempDir dir;
    const std::string path = (dir / "prefs").string();
    {
        engine::Preferences prefs(path);
        engine::Device device;
        FrontEndRun run(prefs, device);
        run.open(game::scenes::kEditor);
        run.frame();
        game::editorSession().draft.paint(5, 5, LevelCell::Brick, false);
        run.tap("Save");
        game::editorSession().draft.rename("Fort");  // its slot is "My level"
        game::editorSession().draft.paint(6, 5, LevelCell::Trees, false);
        run.frame();
    }
    engine::Preferences prefs(path);
    engine::Device device;
    FrontEndRun run(prefs, device);
    run.open(game::scenes::kEditor);
    run.frame();
    const game::EditorSession& session = game::editorSession();
    EXPECT_EQ(session.draft.grid().at(5, 5), LevelCell::Brick);
    EXPECT_EQ(session.draft.grid().at(6, 5), LevelCell::Trees);
    EXPECT_EQ(session.draft.name(), "Fort");
    EXPECT_FALSE(session.draft.saved());
    EXPECT_EQ(session.slot, game::LevelDraft::kNewName);
}

}  // namespace
