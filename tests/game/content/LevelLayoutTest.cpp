// The level screen laid out on every common shape of screen, with the standard and the big
// controls: every control on the screen, none over another, over the field's bezel, or over
// the console's name, speaker or side panel; and the field's visible edge where the border
// stops the tank.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <map>
#include <string>
#include <vector>

#include "engine/physics/TriggerBox.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/UiImage.h"
#include "engine/storage/Image.h"
#include "game/ads/AdOverlay.h"
#include "game/display/SidePanelLayout.h"
#include "game/frontend/MenuNavigate.h"
#include "tests/support/LevelScreen.h"
#include "tests/support/ScreenLayout.h"

namespace {

using engine::Rect;
using testing_support::LevelScreen;

using testing_support::kScreenShapes;
using testing_support::ScreenShape;

std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " +
           std::to_string(static_cast<int>(r.y)) + ", " + std::to_string(static_cast<int>(r.w)) +
           " x " + std::to_string(static_cast<int>(r.h)) + ")";
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

// The side panel as it stands: its camera's viewport holds its standard place on the left
// and its big place on the right.
Rect SidePanel(const LevelScreen& s, bool big) {
    const auto& cam = s.Get<engine::Camera>("HUD Camera");
    const auto& layout = s.Get<game::SidePanelLayout>("HUD Camera");
    Rect px = cam.pixelViewport(s.Screen().w, s.Screen().h);
    float part = layout.panelWidth / (layout.panelWidth + layout.bigShift);
    float w = px.w * part;
    return {big ? px.xMax() - w : px.x, px.y, w, px.h};
}

void ExpectLaidOut(LevelScreen& s, bool big) {
    std::map<std::string, Rect> controls;
    for (const char* name :
         {"MenuButton", "PauseButton", "Joystick Area", "FireButton1", "FireButton2"})
        controls[name] = s.ScreenRect(name);
    for (const char* zone : {"FireButton1", "FireButton2"})
        controls[std::string(zone) + " picture"] = s.ScreenRectOf(*s.Named(zone).child(0));
    std::map<std::string, Rect> pictures{{"the bezel", s.ScreenRect("ConsoleScreen")},
                                         {"the name", s.ScreenRect("Name")},
                                         {"the speaker", s.ScreenRect("Speaker")},
                                         {"the side panel", SidePanel(s, big)}};
    for (const auto& [name, r] : controls) {
        EXPECT_TRUE(Inside(r, s.Screen())) << name << " " << Describe(r) << " leaves the screen";
        for (const auto& [other, o] : pictures)
            EXPECT_FALSE(r.overlaps(o)) << name << " " << Describe(r) << " covers " << other;
        for (const auto& [other, o] : controls) {
            // A fire button's picture lies on its own zone.
            if (name < other && other.rfind(name, 0) != 0) {
                EXPECT_FALSE(r.overlaps(o)) << name << " " << Describe(r) << " covers " << other;
            }
        }
    }
    for (const auto& [name, r] : pictures)
        EXPECT_TRUE(Inside(r, s.Screen())) << name << " " << Describe(r) << " leaves the screen";
    EXPECT_FALSE(pictures["the side panel"].overlaps(pictures["the bezel"]));
    EXPECT_FALSE(pictures["the side panel"].overlaps(pictures["the speaker"]));
}

// The menu opened in play, its banner loaded and up.
void OpenMenuWithBanner(LevelScreen& s) {
    s.Seconds(2.5);
    s.Tap("MenuButton");
    s.Seconds(1.5);
    const game::AdOverlay* ads = game::AdOverlay::Of(s.world);
    ASSERT_TRUE(ads && ads->bannersShown() == 1);
}

}  // namespace

TEST(LevelLayout, EveryControlHasItsOwnPlaceOnEveryShapeInBothSizes) {
    for (const ScreenShape& shape : kScreenShapes) {
        for (const char* buttons : {"00", "01"}) {
            SCOPED_TRACE(std::string(shape.name) + (buttons[1] == '1' ? ", big" : ", standard"));
            LevelScreen s(shape.width, shape.height, buttons);
            s.Open(1, 1);
            ExpectLaidOut(s, buttons[1] == '1');
        }
    }
}

// The UI of each of the level screen's states, in both sizes: no control cut by the frame,
// sticking out of its panel, covered in part (by the menu's banner, too) or over another.
TEST(LevelLayout, TheMenusAndTheChooserFitEveryShapeInBothSizes) {
    struct State {
        const char* name;
        std::function<void(LevelScreen&)> reach;
    };
    const State states[] = {
        {"play", [](LevelScreen& s) { s.Seconds(2.5); }},
        {"the banner", [](LevelScreen& s) { s.Seconds(0.8); }},
        {"the menu with its banner", [](LevelScreen& s) { OpenMenuWithBanner(s); }},
        {"the exit question", [](LevelScreen& s) { OpenMenuWithBanner(s), s.Tap("CloseGame"); }},
        {"the replay question", [](LevelScreen& s) { OpenMenuWithBanner(s), s.Tap("PlayAgain"); }},
        {"the chooser",
         [](LevelScreen& s) { s.Seconds(2.5), s.Tap("MenuButton"), s.Tap("SelectLevel"); }},
    };
    for (const ScreenShape& shape : kScreenShapes) {
        for (const char* buttons : {"00", "01"}) {
            for (const State& state : states) {
                SCOPED_TRACE(std::string(shape.name) + ", " + buttons + ", " + state.name);
                LevelScreen s(shape.width, shape.height, buttons);
                s.prefs.setInt("13", 1);  // level 2 open in the chooser
                s.Open(3, 1);
                state.reach(s);
                EXPECT_THAT(testing_support::LayoutFaults(s.world, shape), ::testing::IsEmpty());
            }
        }
    }
}

// Switching in play moves everything to the same places as a level that starts that way.
TEST(LevelLayout, TheSwitchInPlayGivesTheLayoutOfAStartInIt) {
    for (const ScreenShape& shape : {kScreenShapes[0], kScreenShapes[3], kScreenShapes[5]}) {
        SCOPED_TRACE(shape.name);
        LevelScreen switched(shape.width, shape.height, "00"),
            started(shape.width, shape.height, "01");
        switched.Open(1, 1);
        started.Open(1, 1);
        switched.Get<game::MenuNavigate>("Pause").bigButtons();
        switched.Frames(1);
        ExpectLaidOut(switched, true);
        for (const char* name : {"MenuButton", "Joystick Area", "FireButton1", "FireButton2",
                                 "ConsoleScreen", "Name", "Console Screen"}) {
            Rect a = switched.ScreenRect(name), b = started.ScreenRect(name);
            EXPECT_NEAR(a.x, b.x, 0.01f) << name;
            EXPECT_NEAR(a.y, b.y, 0.01f) << name;
            EXPECT_NEAR(a.w, b.w, 0.01f) << name;
        }
    }
}

// The console's screen shows the field up to the border that stops the tanks and bullets:
// driven to the left, the tank stops with its edge on the bezel's edge, not short of it.
TEST(LevelLayout, TheTankStopsAtTheVisibleEdgeOfTheField) {
    LevelScreen s(1280, 720);
    s.Open(1, 1);
    for (int row : {0, 1})
        for (int column = 0; column < 8; ++column)
            ASSERT_EQ(game::shared().map.at(row, column), 0) << "the way left must be open";
    const engine::SpriteRenderer& bezel = s.Get<engine::SpriteRenderer>("ConsoleScreen");
    const engine::Sprite& sprite = *bezel.sprite;
    std::optional<engine::Image> atlas = s.resources.loadImage(sprite.texture);
    ASSERT_TRUE(atlas);
    const int middle = atlas->height() - 1 - (sprite.rect.y + sprite.rect.h / 2);
    int hole = 0;  // the first clear pixel across the bezel's middle
    while (hole < sprite.rect.w && atlas->pixel(sprite.rect.x + hole, middle).a != 0)
        ++hole;
    float visibleEdge = bezel.worldBounds().x + static_cast<float>(hole) / sprite.pixelsPerUnit;

    s.Seconds(3.5);  // the banner, then the tank's appearance
    engine::InputFrame left;
    left.horizontal = -1;
    s.world.input().setFrame(left);
    s.Seconds(3);
    EXPECT_EQ(game::shared().playerX, 0) << "the tank reached the first column";
    float tankEdge = s.Named("PlayerFirstTankPrefab(Clone)").transform().position().x;
    float border = s.Get<engine::TriggerBox>("Border Left").worldBounds().xMax();
    EXPECT_FLOAT_EQ(visibleEdge, border) << "the field is drawn up to the border";
    EXPECT_NEAR(tankEdge, visibleEdge, 128.f / 60) << "the tank stops there, within a frame's move";
}

// The second gun's button tells itself apart at a glance: another picture, of another colour,
// in both sizes.
TEST(LevelLayout, TheTwoFireButtonsLookDifferent) {
    for (const char* buttons : {"00", "01"}) {
        SCOPED_TRACE(buttons);
        LevelScreen s(1280, 720, buttons);
        s.Open(1, 1);
        auto pictureOf = [&](const char* zone) -> const engine::Sprite& {
            return *s.Named(zone).child(0)->get<engine::UiImage>()->sprite;
        };
        const engine::Sprite& first = pictureOf("FireButton1");
        const engine::Sprite& second = pictureOf("FireButton2");
        ASSERT_NE(first.name, second.name);
        auto meanGreen = [&](const engine::Sprite& sp) {
            std::optional<engine::Image> atlas = s.resources.loadImage(sp.texture);
            EXPECT_TRUE(atlas) << sp.texture;
            if (!atlas) return 0.0;
            double sum = 0;
            int n = 0;
            for (int y = 0; y < sp.rect.h; ++y)
                for (int x = 0; x < sp.rect.w; ++x) {
                    engine::Color32 c =
                        atlas->pixel(sp.rect.x + x, atlas->height() - 1 - (sp.rect.y + y));
                    if (c.a == 255 && c.r > 160) {  // the button's bright body
                        sum += c.g;
                        ++n;
                    }
                }
            return n ? sum / n : 0;
        };
        EXPECT_GT(meanGreen(second) - meanGreen(first), 40) << "amber beside red";
    }
}

// Losing the focus while the curtains are closed pauses the game: the pause picture stands
// clear of the level's number, and both read.
TEST(LevelLayout, ThePausePictureLeavesTheLevelBannerReadable) {
    for (const ScreenShape& shape : kScreenShapes) {
        for (const char* buttons : {"00", "01"}) {
            SCOPED_TRACE(std::string(shape.name) + " " + buttons);
            LevelScreen s(shape.width, shape.height, buttons);
            s.Open(1, 1);
            s.Seconds(0.7);
            s.world.notifyFocus(false);
            s.Frames(1);
            ASSERT_TRUE(s.Named("PauseSprite").activeInHierarchy());
            ASSERT_TRUE(s.Named("currLevel").activeInHierarchy());
            Rect pause = s.ScreenRect("PauseSprite"), banner = s.ScreenRect("currLevel");
            EXPECT_FALSE(pause.overlaps(banner)) << Describe(pause) << " over " << Describe(banner);
            EXPECT_TRUE(Inside(pause, s.ScreenRect("Console Screen"))) << "on the field";
        }
    }
    // Drawn after the banner, it stands over the closed curtains.
    LevelScreen s(1280, 720);
    s.Open(1, 1);
    const auto& order = s.Named("Canvas").children();
    auto place = [&](const char* name) {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i]->name() == name) return i;
        return order.size();
    };
    EXPECT_GT(place("PauseSprite"), place("StartLevel"));
}
