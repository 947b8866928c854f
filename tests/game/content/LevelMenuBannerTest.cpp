// The in-game menu's small banner: it comes with the menu's backdrop, stands under the
// entries on the console's screen, goes while the level chooser is up (its buttons reach
// down there) and with the closed menu, and follows the console's screen when the big
// controls move it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/ads/AdOverlay.h"
#include "game/ads/AdvertismentManager.h"
#include "tests/support/LevelScreen.h"

namespace {

using testing_support::LevelScreen;

class LevelMenuBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.Open(2, 3);
        s.Seconds(2.5);
    }
    size_t BannersShown() { return game::AdOverlay::Of(s.world)->bannersShown(); }
    // The banner on the screen, the only one there.
    engine::Rect BannerRect() {
        const game::AdOverlay& overlay = *game::AdOverlay::Of(s.world);
        for (const auto& child : overlay.object().children())
            if (child->name().rfind("Banner ", 0) == 0 && child->activeInHierarchy())
                return s.ScreenRectOf(*child);
        ADD_FAILURE() << "no banner on the screen";
        return {};
    }
    void ExpectBannerOnItsPlace() {
        engine::Vec2 banner = BannerRect().center(),
                     place = s.ScreenRect("bannerViewSmall").center();
        EXPECT_NEAR(banner.x, place.x, 1.f);
        EXPECT_NEAR(banner.y, place.y, 1.f);
    }
    void Load() { s.Seconds(1.5); }  // the banner's load, at time scale 0 too

    LevelScreen s{1024, 768};  // the tightest shape, its UI and ads at other scales
};

TEST_F(LevelMenuBannerTest, ShowsWithTheMenuUnderItsEntriesAndGoesWithTheMenuAndUnderTheChooser) {
    EXPECT_EQ(BannersShown(), 0u) << "none in play";
    s.Tap("MenuButton");
    Load();
    ASSERT_EQ(BannersShown(), 1u);
    ExpectBannerOnItsPlace();
    engine::Rect banner = BannerRect(), screen = s.ScreenRect("menuBackground");
    EXPECT_LT(banner.yMax(), s.ScreenRect("CloseGame").y) << "under the last entry";
    EXPECT_TRUE(banner.x >= screen.x && banner.xMax() <= screen.xMax() && banner.y >= screen.y)
        << "on the console's screen";
    const auto& enrolled = game::AdvertismentManager::instance->adsOnScreen;
    EXPECT_EQ(std::count(enrolled.begin(), enrolled.end(), s.Named("bannerViewSmall").ref()), 1);

    s.Tap("CloseGame");
    EXPECT_EQ(BannersShown(), 1u) << "the exit question leaves it clear";
    s.Tap("No");
    s.Tap("Continue");
    EXPECT_EQ(BannersShown(), 0u) << "the closed menu takes it";
    s.Tap("MenuButton");
    Load();
    EXPECT_EQ(BannersShown(), 1u) << "a new one with the menu opened again";
    s.Tap("SelectLevel");
    EXPECT_EQ(BannersShown(), 0u) << "the chooser hides it";
}

TEST_F(LevelMenuBannerTest, FollowsTheConsoleScreenWhenTheBigControlsMoveIt) {
    s.Tap("MenuButton");
    Load();
    engine::Rect before = BannerRect();
    s.Tap("bigButtons");
    s.Frames(2);
    ASSERT_EQ(BannersShown(), 1u) << "moved, not taken away";
    ExpectBannerOnItsPlace();
    EXPECT_GT(std::abs(BannerRect().x - before.x), 10.f) << "the screen moved with the controls";
}

}  // namespace
