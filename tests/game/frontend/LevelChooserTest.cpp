// The level chooser: which levels are open, the choice moved with the arrows or the d-pad
// over the open levels and the way back, Enter, and a tap on a level.
#include <gtest/gtest.h>

#include "engine/render/Ui.h"
#include "engine/render/ui/UiText.h"
#include "game/frontend/LevelChooserKeys.h"
#include "game/world/SharedState.h"
#include "tests/support/LevelScreen.h"

namespace {

using engine::Button;
using game::shared;
using testing_support::LevelScreen;

class LevelChooserTest : public ::testing::Test {
protected:
    // The chooser of world 2 after its opening, with levels 1 to `cleared` of the world cleared.
    void Open(int cleared) {
        for (int level = 1; level <= cleared; ++level)
            s.prefs.setInt(std::to_string(level) + "2", 1);
        s.prefs.setInt("53", 1);  // level 5 of world 3: opens nothing here
        s.Open(2, 0, false);
        s.Seconds(3);
        ASSERT_TRUE(s.Find("menuChangeLevel"));
    }
    bool Open(const std::string& level) { return s.Button(level).interactable; }
    engine::Color LabelColour(const std::string& level, size_t child) {
        return s.Named(level).child(child)->get<engine::UiText>()->color;
    }
    int& Chosen() { return shared().currLevelSelected; }

    LevelScreen s{1280, 720};
};

TEST_F(LevelChooserTest, LevelOneIsOpenAndEachClearedLevelOpensTheNext) {
    Open(4);
    for (int n = 1; n <= 35; ++n)
        EXPECT_EQ(Open(std::to_string(n)), n <= 5) << n;
    EXPECT_TRUE(Open("36"));
    EXPECT_TRUE(s.Named("5").child(0)->activeSelf()) << "the open look";
    EXPECT_TRUE(s.Named("5").child(2)->activeSelf()) << "and its number";
    EXPECT_TRUE(s.Named("6").child(1)->activeSelf()) << "the locked look";
    EXPECT_FALSE(s.Named("6").child(2)->activeSelf()) << "and no number";
}

TEST_F(LevelChooserTest, TheChosenLevelsNumberIsRed) {
    Open(2);
    const engine::Color red{1, 0, 0, 1};
    EXPECT_EQ(LabelColour("1", 1), red);
    Chosen() = 3;
    s.Frames(1);
    EXPECT_EQ(LabelColour("1", 1), engine::Color::white());
    EXPECT_EQ(LabelColour("3", 2), red);
    Chosen() = 36;
    s.Frames(1);
    EXPECT_EQ(LabelColour("36", 0), red);
}

// Left and right go through the open levels in reading order, then to the way back; up and
// down go between the rows as they stand on the screen.
TEST_F(LevelChooserTest, TheArrowsMoveTheChoiceOverTheOpenLevelsAndTheWayBack) {
    Open(8);  // levels 1 to 9 open: the first row and two of the second
    struct Step {
        Button key;
        int chosen;
    };
    for (Step step : {Step{Button::NavLeft, 1},
                      {Button::NavRight, 2},
                      {Button::NavDown, 9},
                      {Button::NavRight, 36},
                      {Button::NavRight, 36},
                      {Button::NavLeft, 9},
                      {Button::NavUp, 2},
                      {Button::NavUp, 2},
                      {Button::NavDown, 9},
                      {Button::NavDown, 36},
                      {Button::NavUp, 9}}) {
        s.Press(step.key);
        EXPECT_EQ(Chosen(), step.chosen);
    }
}

TEST_F(LevelChooserTest, EnterPlaysTheChosenLevel) {
    Open(3);
    s.Press(Button::NavRight);
    s.Press(Button::NavRight);
    s.Press(Button::Submit);
    EXPECT_EQ(shared().currLevel, 3);
    EXPECT_TRUE(shared().LevelSelected);
    EXPECT_EQ(s.world.sceneIndex(), game::scenes::kLevel);
    s.Seconds(2.5);
    EXPECT_TRUE(s.Named("Scripts").activeSelf()) << "level 3 plays";
}

TEST_F(LevelChooserTest, EnterOnTheWayBackGoesToTheCartridges) {
    Open(0);
    s.Press(Button::NavDown);
    EXPECT_EQ(Chosen(), 36);
    s.Press(Button::Submit);
    EXPECT_EQ(s.world.sceneIndex(), game::scenes::kMainMenu);
    EXPECT_EQ(Chosen(), 1);
}

TEST_F(LevelChooserTest, ATapOnALevelPlaysIt) {
    Open(1);
    s.Tap("2");
    EXPECT_EQ(shared().currLevel, 2);
    EXPECT_TRUE(shared().LevelSelected);
    s.Seconds(2.5);
    EXPECT_TRUE(s.Named("Scripts").activeSelf());
}

// The Enter that chooses "select level" in the menu does not also play level 1.
TEST(LevelChooserKeys, TheKeyThatOpensTheChooserDoesNotChooseInIt) {
    LevelScreen s(1280, 720);
    s.Open(1, 4);
    s.Seconds(2.5);
    s.Tap("MenuButton");
    for (Button key : {Button::NavDown, Button::NavDown, Button::NavDown})  // shown, then down
        s.Press(key);
    ASSERT_EQ(s.world.ui().selected(), &s.Button("SelectLevel"));
    s.Press(Button::Submit);
    EXPECT_TRUE(s.Find("menuChangeLevel"));
    EXPECT_FALSE(game::shared().LevelSelected);
    s.Press(Button::Submit);
    EXPECT_TRUE(game::shared().LevelSelected) << "the next press does";
    EXPECT_EQ(game::shared().currLevel, 1);
}

}  // namespace
