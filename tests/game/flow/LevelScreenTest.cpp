// The level screen as the game opens it: the start screen, the side panel and the
// referee's hand-over, through the scene's own wiring.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/WorldText.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiText.h"
#include "game/Game.h"
#include "game/flow/GameOverSprite.h"
#include "game/flow/GameStart.h"
#include "game/flow/InterfaceLevelsNDLifes.h"
#include "tests/support/GameWorld.h"

namespace {

using game::shared;
using testing_support::GameWorld;

class LevelScreenTest : public GameWorld {
protected:
    // LevelSelected has to be set before the scene loads, because it decides whether the screen
    // opens for play or as the level chooser. The start pointer is fetched again on each call, so
    // a test may open several levels in turn.
    void Open(int worldNumber, int level, bool chosen = true) {
        game::Install(world);
        game::OpenScene(world, worldNumber, level);
        shared().LevelSelected = chosen;
        world.loadSceneNow(2);
        start = world.find("GameStart")->get<game::GameStart>();
    }
    engine::Object* Named(const char* name) const { return world.find(name); }
    engine::UiButton* ButtonNamed(const char* name) const {
        return Named(name)->get<engine::UiButton>();
    }
    // The upper curtain's vertical scale stands for the curtains' state: 0 is open, 0.6 is closed.
    float CurtainScale() const { return start->Upper->transform().localScale().y; }

    game::GameStart* start = nullptr;
};

TEST_F(LevelScreenTest, TheBannerShowsTheLevelAndPlayStartsAfterTwoSeconds) {
    Open(1, 12);
    Step();
    EXPECT_EQ(start->currLevel->text, "Level 12");
    engine::Object* scripts = start->Scripts.get();
    ASSERT_NE(scripts, nullptr);
    // The waits straddle the 2 s mark: at about 1.5 s the scripts are still off, and the 0.52 s
    // further down carries the time just past 2 s. A shorter second wait could end before the
    // hand-over.
    RunSeconds(1.5);
    EXPECT_FALSE(scripts->activeSelf());
    EXPECT_TRUE(ButtonNamed("PauseButton")->interactable)
        << "the map frees the pause button after 1 s";
    EXPECT_FALSE(ButtonNamed("MenuButton")->interactable);
    RunSeconds(0.52);
    EXPECT_TRUE(scripts->activeSelf());
    EXPECT_FALSE(start->StartLevel->activeSelf());
    EXPECT_TRUE(ButtonNamed("MenuButton")->interactable);
}

TEST_F(LevelScreenTest, TheCurtainsCloseHoldAndOpenOnGameTime) {
    Open(2, 3);
    // Closed at 0.6 s and still at 0.6 after 1 s, which is the hold; by 1.7 s the curtains have
    // opened again.
    RunSeconds(0.6);
    EXPECT_NEAR(CurtainScale(), 0.6f, 0.03f);
    RunSeconds(0.4);
    EXPECT_NEAR(CurtainScale(), 0.6f, 0.03f);
    RunSeconds(0.7);
    EXPECT_LE(CurtainScale(), 0.f);
    // The scale may overshoot 0 by one step at most. A curtain that went on shrinking would soon
    // be well below this bound.
    EXPECT_GT(CurtainScale(), -0.021f) << "it stops at the first step at or below 0";
    EXPECT_EQ(start->Upper->transform().localScale().x, 1.5f);
}

TEST_F(LevelScreenTest, OnlyTheFirstThreeWorldsShowTheirLook) {
    // Worlds 4 and 5 make all three comparisons false, so they check that none of the looks is
    // left switched on.
    for (int w = 1; w <= 5; ++w) {
        SCOPED_TRACE(w);
        Open(w, 1);
        Step();
        EXPECT_EQ(start->Fst->activeSelf(), w == 1);
        EXPECT_EQ(start->Snd->activeSelf(), w == 2);
        EXPECT_EQ(start->Trd->activeSelf(), w == 3);
    }
}

TEST_F(LevelScreenTest, WithNoLevelChosenTheScreenIsTheChooserAndPlayNeverStarts) {
    Open(1, 4, false);
    // One second more than the banner needs to start play, so scripts that are still off will not
    // come on late.
    RunSeconds(3);
    EXPECT_FALSE(start->Scripts->activeSelf());
    // Exactly 0, without a tolerance: in the chooser the curtains do not move at all.
    EXPECT_EQ(CurtainScale(), 0.f);
    EXPECT_FALSE(start->StartLevel->activeSelf());
    EXPECT_TRUE(start->menuChangeLevel->activeSelf() && start->menuBackground->activeSelf());
    EXPECT_TRUE(start->ButtonsForPeople->activeSelf() &&
                start->ScriptStartCartridgeMove->activeSelf());
    EXPECT_TRUE(ButtonNamed("MenuButton")->interactable);
}

TEST_F(LevelScreenTest, TheSidePanelShowsTwentyIconsLivesAndLevel) {
    Open(3, 7);
    Step();
    ASSERT_EQ(shared().InterfaceAIList.size(), 20u);
    struct Icon {
        size_t index;
        float x, y;
    };
    // Ten icons a row, 33 units apart both ways. Index 9 ends the first row at -4384 + 297 =
    // -4087, and index 10 goes back to -4384 one row lower, at 787 - 33 = 754.
    for (const Icon& i : {Icon{0, -4384, 787}, Icon{9, -4384 + 9 * 33, 787}, Icon{10, -4384, 754},
                          Icon{19, -4384 + 9 * 33, 754}})
        EXPECT_TRUE(
            approxEqual(shared().InterfaceAIList[i.index]->transform().position(), {i.x, i.y, 0}))
            << i.index;
    // No lives left is not yet a lost game; only -1 is. Setting 0 with time stopped shows that the
    // counter is refreshed even while the game is frozen.
    shared().playerLifes = 0;
    world.time().setTimeScale(0);  // frozen behind the continue offer: no physics step
    Step();
    EXPECT_EQ(Named("PlayerLifes")->get<engine::WorldText>()->text, "0");
    EXPECT_EQ(Named("CurrentLevel")->get<engine::WorldText>()->text, "7");
    shared().playerLifes = -1;  // the loss confirmed: the rules read -1, the player sees 0
    world.time().setTimeScale(1);
    Step();
    EXPECT_EQ(Named("PlayerLifes")->get<engine::WorldText>()->text, "0");
}

TEST_F(LevelScreenTest, ALevelWhoseEnemiesAreGoneIsClearedTwoSecondsLater) {
    Open(1, 1);
    // Past the 2 s banner, so play is running and the level has had its chance to end too early.
    RunSeconds(3);
    EXPECT_EQ(game::LevelOutcome(world), game::Outcome::Running);
    // Stands in for shooting the last enemy. The referee then waits 2 s: still running after 1.9
    // s, cleared after 2.05 s.
    shared().aiCount = 0;
    RunSeconds(1.9);
    EXPECT_EQ(game::LevelOutcome(world), game::Outcome::Running);
    RunSeconds(0.15);
    EXPECT_EQ(game::LevelOutcome(world), game::Outcome::Cleared);
    // Clearing the level also takes down what belonged to it: the list of enemy icons is emptied
    // and the game-over banner no longer exists.
    EXPECT_TRUE(shared().InterfaceAIList.empty());
    EXPECT_FALSE(Named("GameOverSprite"));
}

TEST_F(LevelScreenTest, TheGameOverBannerRisesOnlyWhileTheGameIsLost) {
    Open(1, 1);
    Step();
    engine::Object* banner = Named("GameOverSprite");
    game::GameOverSprite* rise = banner->get<game::GameOverSprite>();
    float startY = banner->transform().position().y;
    // The banner stands still while lives remain; this second would show a rise that did not wait
    // for the loss.
    RunSeconds(1);
    EXPECT_EQ(banner->transform().position().y, startY);
    shared().playerLifes = -1;
    RunSeconds(1);
    // The banner rises 256 units a second. The tolerance of 6 is about 0.023 s of that rise,
    // enough for a step more or less.
    EXPECT_NEAR(banner->transform().position().y, startY + 256, 6);
    world.time().setTimeScale(0);
    // With the time scale at 0 a second of frames passes without moving the banner, so it rises on
    // game time.
    RunSeconds(1);
    EXPECT_NEAR(banner->transform().position().y, startY + 256, 6);
    world.time().setTimeScale(1);
    // At 256 units a second this is time for 768 units more, so the banner has arrived. It stops
    // at the first step at or past EndPos, hence a range and not an exact value.
    RunSeconds(3);
    EXPECT_GE(banner->transform().position().y, rise->EndPos.y);
    EXPECT_LT(banner->transform().position().y, rise->EndPos.y + 6);
}

TEST_F(LevelScreenTest, ALevelButtonStartsThatLevel) {
    Open(2, 1, false);
    auto* counters = Named("HUD")->get<game::InterfaceLevelsNDLifes>();
    int replays = 0;
    // A counter in the callback's place shows whether a click was handed on as a level choice.
    counters->ButtonClicked = [&] { ++replays; };
    counters->ButtonClick("17");
    EXPECT_EQ(shared().currLevel, 17);
    EXPECT_TRUE(shared().LevelSelected);
    EXPECT_EQ(replays, 1);
    // A label that is no number is not a level: the chosen level stays 17 and the callback is not
    // called a second time.
    counters->ButtonClick("Back");
    EXPECT_EQ(shared().currLevel, 17);
    EXPECT_EQ(replays, 1);
}

}  // namespace

TEST_F(LevelScreenTest, LosingTheFocusPausesAndMutesPlayButNotAFinishedLevel) {
    Open(1, 1);
    // Past the 2 s banner, so the focus is lost during play itself.
    RunSeconds(2.5);
    world.notifyFocus(false);
    Step();
    EXPECT_EQ(world.time().timeScale(), 0.f);
    EXPECT_EQ(world.audio().masterVolume(), 0.f);
    ButtonNamed("PauseButton")->click();  // the player resumes by hand
    Step();
    EXPECT_EQ(world.time().timeScale(), 1.f);
    shared().gameOverState = true;
    world.notifyFocus(true);
    Step();
    EXPECT_EQ(world.time().timeScale(), 1.f);
}
