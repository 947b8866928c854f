// Every text of every screen, in each of the ten languages and on each screen shape the
// game meets, laid out with the real fonts and the built string tables: it fits its box
// (or, in world space, stays on the screen and clear of the others), and each of its
// characters has a glyph in the font it is drawn with.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/FontFinder.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/Game.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/Localisation.h"
#include "game/world/SharedState.h"
#include "tests/support/ScreenLayout.h"
#include "tests/support/WorldHelpers.h"

namespace {

using engine::Object;

using testing_support::ScreenShape;

// A screen as the game opens it: which scene, with the stored switches on or off, in which
// world (the in-game menu names the world).
struct Screen {
    const char* name;
    int scene;
    bool switchesOn;
    int worldNumber;
    bool levelChosen = true;
};

std::vector<Screen> Screens() {
    std::vector<Screen> screens = {{"consent", game::scenes::kConsent, true, 1},
                                   {"splash", game::scenes::kSplash, true, 1},
                                   {"main menu", game::scenes::kMainMenu, true, 1},
                                   {"main menu, switches off", game::scenes::kMainMenu, false, 1},
                                   {"level chooser", game::scenes::kLevel, true, 1, false}};
    for (int w = 1; w <= 5; ++w)
        screens.push_back({"level screen", game::scenes::kLevel, w % 2 == 1, w});
    return screens;
}

// Every UI text of the scene, each shown with its panels, as a player may see it.
std::vector<engine::UiText*> ShowEveryText(engine::World& world) {
    std::vector<engine::UiText*> texts;
    std::function<void(Object&)> visit = [&](Object& o) {
        if (o.get<engine::UiText>()) {
            for (Object* up = &o; up; up = up->parent())
                if (!up->activeSelf()) up->setActive(true);
            texts.push_back(o.get<engine::UiText>());
        }
        for (const auto& child : o.children())
            visit(*child);
    };
    for (const auto& root : world.roots())
        visit(*root);
    return texts;
}

std::string PathOf(const Object& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

// The element named `name` anywhere below `o`, shown or not.
Object* Below(Object& o, const std::string& name) {
    for (const auto& child : o.children()) {
        if (child->name() == name) return child.get();
        if (Object* found = Below(*child, name)) return found;
    }
    return nullptr;
}

class LocalisedScreens : public ::testing::TestWithParam<const char*> {
protected:
    LocalisedScreens() : resources(BRICKFIRE_ASSET_DIR), world({&prefs, &resources, &device}) {
        device.setLanguageCode(GetParam());
    }
    ~LocalisedScreens() override {
        game::ResetSharedState();
        game::Localisation::Reset();
    }

    void Open(const Screen& screen, const ScreenShape& shape = testing_support::kScreenShapes[3]) {
        for (const char* flag : {"Sound", "Vibro", "Buttons"})
            prefs.setString(flag, screen.switchesOn ? "01" : "00");
        world.graphics().setScreenSize(shape.width, shape.height);
        game::Install(world);
        int scene = game::OpenScene(world, screen.worldNumber, 1);
        game::shared().LevelSelected = screen.levelChosen;
        world.loadSceneNow(screen.scene == game::scenes::kLevel ? scene : screen.scene);
    }

    // What is wrong with `text` as it is drawn on a screen of `shape`; empty if nothing.
    std::string Fault(const engine::UiText& text, const ScreenShape& shape) {
        world.graphics().setScreenSize(shape.width, shape.height);
        auto* rect = text.object().get<engine::UiRect>();
        float scale = 1;
        engine::Rect canvas;
        if (!rect || !rect->canvasFrame(scale, canvas)) return "is not on a canvas";
        if (text.font == "pixel")
            if (std::string missing = engine::pixelGlyphsMissing(world.graphics(), text.text);
                !missing.empty())
                return "has no pixel letters for \"" + missing + "\"";
        engine::Rect box = rect->screenRect();
        engine::Rect drawn =
            testing_support::TextExtent(text.text, text.font, text.fontSize * scale, 0, {});
        if (drawn.w <= box.w + 0.5f && drawn.h <= box.h + 0.5f) return "";
        return "is " + std::to_string(static_cast<int>(drawn.w)) + " x " +
               std::to_string(static_cast<int>(drawn.h)) + " px in a box of " +
               std::to_string(static_cast<int>(box.w)) + " x " +
               std::to_string(static_cast<int>(box.h));
    }

    engine::Preferences prefs;
    engine::Resources resources;
    engine::Device device;
    engine::World world;
};

TEST_P(LocalisedScreens, EveryTextFitsItsBoxWithAGlyphForEachCharacter) {
    ASSERT_TRUE(engine::FontFinder::standard().find("DejaVuSans.ttf"))
        << "the game's fonts are not installed (scripts/setup)";
    int checked = 0;
    for (const Screen& screen : Screens()) {
        Open(screen);
        for (engine::UiText* text : ShowEveryText(world)) {
            if (text->text->empty()) continue;
            EXPECT_NE(text->text, game::Localisation::kUnknownString)
                << screen.name << ": " << PathOf(text->object()) << " has a key no table holds";
            for (const ScreenShape& shape : testing_support::kScreenShapes) {
                std::string fault = Fault(*text, shape);
                EXPECT_EQ(fault, "")
                    << screen.name << " at " << shape.width << "x" << shape.height << ": "
                    << PathOf(text->object()) << " \"" << text->text << "\" " << fault;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// Each panel of the level screen that shows localised texts, shown as it is in play (a menu
// over its backdrop, the chooser with its play button, after the level's banner), with the
// standard and the big controls, on each shape: none of its texts sticks out of it, overlaps
// another or is covered.
TEST_P(LocalisedScreens, TheLevelScreensPanelsLayOutCleanly) {
    const std::vector<const char*> states[] = {
        {"PauseSprite"},
        {"adsMenu"},
        {"ControlsHint"},
        {"menuUI", "menuBackground"},
        {"menuAreUSure", "menuBackground"},
        {"menuPlayLevelAgain", "menuBackground"},
        {"menuChangeLevel", "ButtonsForPeople",
         "menuBackground"}};  // the panel, what shows with it
    for (bool big : {false, true}) {
        for (const ScreenShape& shape : testing_support::kScreenShapes) {
            for (const std::vector<const char*>& shown : states) {
                SCOPED_TRACE(std::string(shape.name) + (big ? ", big: " : ", standard: ") +
                             shown[0]);
                Open({"level screen", game::scenes::kLevel, big, 1}, shape);
                Object* canvas = world.find("Canvas");
                ASSERT_NE(canvas, nullptr);
                for (const char* name : shown) {
                    Object* o = Below(*canvas, name);
                    ASSERT_NE(o, nullptr) << name;
                    o->setActive(true);
                }
                testing_support::runFrames(world, 1);  // the console's screen follows the field
                ASSERT_TRUE(Below(*canvas, shown[0])->activeInHierarchy());
                // The level's banner closes before anything but the pause word can show.
                if (std::string(shown[0]) != "PauseSprite")
                    Below(*canvas, "StartLevel")->setActive(false);
                for (const std::string& fault : testing_support::LayoutFaults(world, shape))
                    EXPECT_EQ(fault.find(shown[0]), std::string::npos) << fault;
            }
        }
    }
}

// The widest value each of the tally's numbers can show: 20 tanks of a kind at most, 400
// points for the strongest, and a score of seven digits.
std::string WidestValue(const Object& text) {
    std::string path = PathOf(text);
    if (path.find("/Count ") != std::string::npos || path.find("/AllAIDead/") != std::string::npos)
        return "20";
    if (path.find("/Points ") != std::string::npos) return "8000";
    return "9999999";
}

// The score tally stands in world space on the field: each of its texts, the numbers at
// their widest, must stay on the console's screen and clear of the others.
TEST_P(LocalisedScreens, TheTallysTextsStayOnTheScreenAndApart) {
    Open({"level screen", game::scenes::kLevel, true, 1});
    Object* tally = nullptr;
    for (const auto& root : world.roots())
        if (root->name() == "ScreenScore") tally = root.get();
    ASSERT_NE(tally, nullptr);
    constexpr float kScreenLeft = -32, kScreenRight = 864;  // the field and its border
    struct Placed {
        std::string path;
        engine::Rect rect;
    };
    std::vector<Placed> placed;
    std::function<void(Object&)> visit = [&](Object& o) {
        if (auto* text = o.get<engine::WorldText>()) {
            std::string shown = text->text->empty() ? WidestValue(o) : text->text.get();
            if (text->font == "pixel") {
                EXPECT_EQ(engine::pixelGlyphsMissing(world.graphics(), shown), "")
                    << PathOf(o) << " \"" << shown << '"';
            }
            engine::Vec3 at = o.transform().position();
            int align = text->align == engine::TextAlign::Left    ? -1
                        : text->align == engine::TextAlign::Right ? 1
                                                                  : 0;
            engine::Rect r =
                testing_support::TextExtent(shown, text->font, text->height, align, {at.x, at.y});
            EXPECT_TRUE(r.x >= kScreenLeft && r.xMax() <= kScreenRight)
                << PathOf(o) << " \"" << shown << "\" runs off the screen: x " << r.x << ".."
                << r.xMax();
            for (const Placed& other : placed)
                EXPECT_FALSE(r.x < other.rect.xMax() && other.rect.x < r.xMax() &&
                             r.y < other.rect.yMax() && other.rect.y < r.yMax())
                    << PathOf(o) << " \"" << shown << "\" overlaps " << other.path;
            placed.push_back({PathOf(o), r});
        }
        for (const auto& child : o.children())
            visit(*child);
    };
    visit(*tally);
    EXPECT_GT(placed.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(TenLanguages, LocalisedScreens,
                         ::testing::Values("en", "ru", "uk", "it", "pt", "cs", "de", "es", "fr",
                                           "zh"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
