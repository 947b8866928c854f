/*
 * Checks how a level ends: cleared once no enemies are left, lost when the lives run out, or
 * carried on through a reward video. Build makes the referee and the objects it works on as scene
 * 8, and a test then changes the fields of shared() and lets the world step. The continue tests
 * follow one path: load a video, call startGameOver, answer with adsYes or adsNo, then close the
 * video. A closed video leaves the game paused with its clock stopped, so timed checks after it
 * have to call UnPause first.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/ui/UiButton.h"
#include "game/ads/UlvexRewardVideo.h"
#include "game/flow/GameLevelProgress.h"
#include "game/frontend/Pause.h"
#include "tests/support/AdsWorld.h"
#include "tests/support/GameWorld.h"

namespace {

using game::shared;
using game::UlvexRewardVideo;
using testing_support::GameWorld;

// The referee with the objects it works on, and a level object for the teardown to remove.
class GameLevelProgressTest : public GameWorld {
protected:
    void SetUp() override {
        overlay = &testing_support::StartAds(world);
        // The pointer to the current video is static and outlives a test, so it is set anew here
        // and each test begins with no video to offer.
        UnloadVideo();
        Open();
    }

    // The referee asks a video that never loads, until a test wants one.
    void UnloadVideo() { UlvexRewardVideo::rewardBasedVideoAd = &unloaded.rewardBasedVideo(); }

    void Open() {
        // The world and the lives are set before the scene loads, so the referee starts in a
        // running game and not in one already lost.
        shared().currWorld = "1";
        shared().playerLifes = 3;
        world.scenes().add(8, {"referee", [this](engine::World& w) { Build(w); }});
        world.loadSceneNow(8);
        Step();
    }

    // Runs on each load of scene 8, so a test that reloads the scene gets new objects, and the raw
    // pointers below are refilled to match.
    void Build(engine::World& w) {
        auto object = [&](const char* name, bool active) {
            engine::Object& o = w.create(name);
            o.setActive(active);
            return &o;
        };
        // The tally and the offer start hidden, the controls and the banner shown: the opposite of
        // what a finished level leaves, so that each change can be seen.
        tally = object("ScreenScore", false);
        controls = object("Controls", true);
        banner = object("GameOverSprite", true);
        offer = object("adsMenu", false);
        menu = &object("Menu", true)->add<engine::UiButton>();
        pauseButton = &object("Pause", true)->add<engine::UiButton>();
        pause = &pauseButton->object().add<game::Pause>();
        pauseButton->onClick.bind([this] { pause->ButtonClicked(); });
        // The referee gets no reference to this source, whereas the enemies' sound reaches it
        // through shared().SMove.
        playerMove = &object("Sound - PlayerMove", true)->add<engine::AudioSource>();
        enemyMove = &object("SMove", true)->add<engine::AudioSource>();
        shared().SMove = engine::refOf(enemyMove);
        levelObject = object("Brick", true);
        // What stands in allObject is destroyed when the level is cleared; this one object lets a
        // test see that happen.
        shared().allObject.push_back(levelObject->ref());
        referee = &w.create("GameLevelProgress").add<game::GameLevelProgress>();
        referee->ScreenScore = tally->ref();
        referee->PlayController = controls->ref();
        referee->GameOverSprite = banner->ref();
        referee->adsMenu = offer->ref();
        referee->menuBtn = engine::refOf(menu);
        referee->pauseBtn = engine::refOf(pauseButton);
    }

    bool Offered() const { return offer->activeSelf(); }

    // The video on screen played to its end, or not, and closed; its events reach the referee.
    void WatchTheVideo(bool toTheEnd) {
        ASSERT_TRUE(overlay->showingVideo());
        if (toTheEnd) {
            ASSERT_TRUE(testing_support::RunUntil(world, [&] { return overlay->videoFinished(); }));
        }
        overlay->Close();
        // The close reaches the referee some steps later. Both outcomes, rewarded or not, end with
        // the game paused, so that is the state to wait for.
        ASSERT_TRUE(testing_support::RunUntil(
            world, [&] { return pause->paused; }, 10));
    }

    void OfferContinue() {
        // The order counts: the referee asks for a loaded video at the moment of startGameOver, so
        // the working network is put in and its video awaited before the last life is taken.
        UlvexRewardVideo::rewardBasedVideoAd = &world.ads().rewardBasedVideo();
        ASSERT_TRUE(testing_support::RunUntil(world, testing_support::VideoLoaded));
        shared().playerLifes = 0;
        referee->startGameOver();
        ASSERT_TRUE(Offered());
    }

    engine::Object *tally = nullptr, *controls = nullptr, *banner = nullptr, *offer = nullptr,
                   *levelObject = nullptr;
    engine::UiButton *menu = nullptr, *pauseButton = nullptr;
    game::Pause* pause = nullptr;
    engine::AudioSource *playerMove = nullptr, *enemyMove = nullptr;
    game::GameLevelProgress* referee = nullptr;
    // A network that no test starts, so its video never becomes loaded.
    engine::AdNetwork unloaded;
    game::AdOverlay* overlay = nullptr;
};

TEST_F(GameLevelProgressTest, TheLevelClearsTwoSecondsAfterTheLastEnemy) {
    playerMove->play();
    enemyMove->play();
    // A Ref turns false once its object is destroyed, so it can still be asked after the teardown,
    // when the raw levelObject must no longer be used.
    engine::Ref<engine::Object> brick = levelObject->ref();
    shared().aiCount = 0;
    Step();
    EXPECT_TRUE(shared().gameOverState);
    EXPECT_FALSE(playerMove->playing() || enemyMove->playing());
    // 1.9 s and then 2.02 s after the end was noticed: the tally and the teardown are held to the
    // two-second mark from both sides.
    RunSeconds(1.9);
    EXPECT_FALSE(tally->activeSelf());
    EXPECT_TRUE(brick);
    RunSeconds(0.12);
    EXPECT_TRUE(tally->activeSelf());
    EXPECT_FALSE(brick) << "the level's objects are torn down";
    EXPECT_TRUE(shared().allObject.empty());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_TRUE(shared().permissionActions);
}

TEST_F(GameLevelProgressTest, TheContinueIsOfferedOnlyForTheLastLifeWithAVideoAndContinuesLeft) {
    struct Case {
        const char* what;
        int lives;
        bool loaded;
        int adsCount;
        bool permission;
        bool offered;
    };
    // The first case meets every condition and each of the others breaks one. A fallen base sets
    // the lives to -1, not 0, and so rules out the offer even with a video and continues at hand.
    for (const Case& c :
         {Case{"last life", 0, true, 3, true, true}, Case{"base fell", -1, true, 3, true, false},
          Case{"no video", 0, false, 3, true, false},
          Case{"no continue left", 0, true, 0, true, false},
          Case{"offer already open", 0, true, 3, false, false}}) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, since the one before has left an open offer or a lost game
        // behind.
        world.loadSceneNow(8);
        Step();
        // Full volume to begin with, so that the 0 checked below shows the open offer muting the
        // game.
        world.audio().setMasterVolume(1);
        shared().playerLifes = c.lives;
        // No video loaded: the one of a network that never loads.
        UlvexRewardVideo::rewardBasedVideoAd =
            c.loaded ? &world.ads().rewardBasedVideo() : &unloaded.rewardBasedVideo();
        if (c.loaded) {
            ASSERT_TRUE(testing_support::RunUntil(world, testing_support::VideoLoaded));
        }
        shared().adsCount = c.adsCount;
        shared().adsPermission = c.permission;
        referee->startGameOver();
        Step();
        EXPECT_EQ(Offered(), c.offered);
        // While the offer is open the loss is held back and the lives stay at 0; without an offer
        // they are at -1 after one step.
        EXPECT_EQ(shared().playerLifes, c.offered ? 0 : -1);
        if (!c.offered) continue;
        EXPECT_EQ(world.time().timeScale(), 0);
        EXPECT_FALSE(menu->interactable || pauseButton->interactable);
        EXPECT_EQ(world.audio().masterVolume(), 0);
        EXPECT_FALSE(shared().adsPermission);
        // The open offer has stopped the clock; it is set going again so that the next case does
        // not start frozen.
        world.time().setTimeScale(1);
    }
}

TEST_F(GameLevelProgressTest, ALostGameMarksTheWorldAndClearsAfterThreeSeconds) {
    // Both flags are raised first, so that finding them false afterwards shows the loss clearing
    // them.
    shared().permissionActions = true;
    shared().LevelSelected = true;
    shared().playerLifes = 0;
    referee->startGameOver();  // no video is loaded
    Step();
    EXPECT_EQ(shared().playerLifes, -1);
    EXPECT_TRUE(shared().gameOverState);
    EXPECT_EQ(shared().currWorld, "0");
    EXPECT_EQ(shared().lastWorld, "1");
    EXPECT_FALSE(shared().LevelSelected);
    EXPECT_FALSE(shared().permissionActions);
    // A loss waits a second longer than a win before it clears: nothing at 2.9 s, the tally at
    // 3.05 s.
    RunSeconds(2.9);
    EXPECT_FALSE(tally->activeSelf());
    RunSeconds(0.15);
    EXPECT_TRUE(tally->activeSelf());
}

TEST_F(GameLevelProgressTest, RefusingTheOfferLosesTheGame) {
    OfferContinue();
    referee->adsNo();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(world.time().timeScale(), 1);
    EXPECT_TRUE(menu->interactable && pauseButton->interactable);
    // adsNo does not lose the game by itself: it sets adsCount to -1, and the next step turns that
    // into lives of -1 and puts the count back to 3.
    EXPECT_EQ(shared().adsCount, -1);
    Step();
    EXPECT_EQ(shared().playerLifes, -1);
    EXPECT_EQ(shared().currWorld, "0");
    EXPECT_EQ(shared().adsCount, 3);
    RunSeconds(3.1);
    EXPECT_TRUE(tally->activeSelf());
}

TEST_F(GameLevelProgressTest, AWatchedVideoGivesOneLifeAndThePlayerResumesByHand) {
    // With the sound on, the volume that the offer took to 0 is expected back at 1 once the video
    // is closed.
    shared().SoundState = true;
    OfferContinue();
    referee->adsYes();
    EXPECT_EQ(world.ads().stats().shows, 1);
    EXPECT_TRUE(overlay->showingVideo());
    EXPECT_FALSE(Offered());
    // The clock stays at 0 when the offer gives way to the video, so the level does not run on
    // behind it.
    EXPECT_EQ(world.time().timeScale(), 0);
    WatchTheVideo(true);
    EXPECT_FALSE(referee->rewarded) << "the close after the reward only clears the flag";
    // The reward lifts the lives from 0 to 1 and uses up one of the three continues. The game
    // still waits at time scale 0 until the player resumes it.
    EXPECT_EQ(shared().playerLifes, 1);
    EXPECT_EQ(shared().adsCount, 2);
    EXPECT_TRUE(shared().adsPermission);
    EXPECT_TRUE(pause->paused);
    EXPECT_EQ(world.time().timeScale(), 0);
    EXPECT_EQ(world.audio().masterVolume(), 1);
    RunSeconds(1);
    EXPECT_EQ(shared().playerLifes, 1) << "no loss while paused";
    pause->UnPause();
    EXPECT_TRUE(shared().permissionActions);
    RunSeconds(0.56);
    EXPECT_FALSE(shared().permissionActions) << "the respawn has begun";
    EXPECT_FALSE(tally->activeSelf());
}

TEST_F(GameLevelProgressTest, AVideoClosedWithoutRewardLosesTheGameOnceResumed) {
    OfferContinue();
    referee->adsYes();
    WatchTheVideo(false);
    EXPECT_TRUE(pause->paused);
    EXPECT_FALSE(Offered());
    Step();
    // The loss is booked while the game is still paused, but the three seconds before the clearing
    // are game time: 4 s of pause do not count, and 3.1 s after UnPause do.
    EXPECT_EQ(shared().playerLifes, -1);
    RunSeconds(4);
    EXPECT_FALSE(tally->activeSelf()) << "the clearing waits for the game to run";
    pause->UnPause();
    RunSeconds(3.1);
    EXPECT_TRUE(tally->activeSelf());
}

// Waiting for a video that never shows would hold the game at time scale 0 for ever.
TEST_F(GameLevelProgressTest, AVideoThatFailsToShowCountsAsClosedUnwatched) {
    // Two ways to fail after the offer is up: the video is swapped for one that is not loaded, or
    // the network fails when told to show it. Both must end like a video closed too early.
    for (const char* why : {"no longer loaded", "the show fails"}) {
        SCOPED_TRACE(why);
        world.loadSceneNow(8);
        Step();
        // shared() may still hold the loss of the previous pass, so the lives and the continues
        // are set back to 3.
        shared().playerLifes = 3;
        shared().adsCount = 3;
        OfferContinue();
        if (why[0] == 'n')
            UnloadVideo();
        else
            world.ads().setSettings(testing_support::QuickAds(engine::AdNetworkSettings::Fail()));
        referee->adsYes();
        ASSERT_TRUE(testing_support::RunUntil(
            world, [&] { return pause->paused; }, 10));
        EXPECT_FALSE(overlay->showingFullScreen());
        Step();
        EXPECT_EQ(shared().playerLifes, -1);
        pause->UnPause();
        EXPECT_EQ(world.time().timeScale(), 1) << "time runs again";
        RunSeconds(3.1);
        EXPECT_TRUE(tally->activeSelf());
        world.ads().setSettings(testing_support::QuickAds());
    }
}

TEST_F(GameLevelProgressTest, ThreeContinuesAPerLevelAtMost) {
    // Each round takes adsCount down by one, 3 to 2 to 1 to 0, and the fourth loss of the last
    // life is then final.
    for (int k = 0; k < 3; ++k) {
        OfferContinue();
        referee->adsYes();
        WatchTheVideo(true);
        pause->UnPause();
    }
    EXPECT_EQ(shared().adsCount, 0);
    shared().playerLifes = 0;
    referee->startGameOver();
    EXPECT_FALSE(Offered());
    Step();
    EXPECT_EQ(shared().playerLifes, -1);
}

TEST_F(GameLevelProgressTest, ALossDuringTheClearingLeavesTheWorldAndClearsOnce) {
    shared().aiCount = 0;
    // The win's two-second wait is just over half done when the last life goes. The lives drop to
    // -1, but currWorld stays "1" because the level was already won.
    RunSeconds(1.1);
    shared().playerLifes = 0;
    referee->startGameOver();
    Step();
    EXPECT_EQ(shared().playerLifes, -1);
    EXPECT_EQ(shared().currWorld, "1");
    // 2.1 s after the win the tally is up, so the clearing kept the win's timing; a wait begun
    // anew by the loss would have run to 4.1 s.
    RunSeconds(1);
    EXPECT_TRUE(tally->activeSelf());
}

TEST_F(GameLevelProgressTest, TheSoundPreferenceSetsTheVolumeAtTheStart) {
    // "00" mutes and "01" gives full volume. Any other text, here "1", leaves the volume as it
    // was, which is why 0.5 is set before the scene loads.
    for (auto [flag, volume] : {std::pair{"00", 0.f}, std::pair{"01", 1.f}, std::pair{"1", 0.5f}}) {
        SCOPED_TRACE(flag);
        prefs.setString("Sound", flag);
        world.audio().setMasterVolume(0.5f);
        world.loadSceneNow(8);
        Step();
        EXPECT_EQ(world.audio().masterVolume(), volume);
        // The reload has made a new referee, and shared() must point to that one and not to the
        // one of the scene before.
        EXPECT_EQ(shared().gameProgress.get(), referee);
    }
}

}  // namespace
