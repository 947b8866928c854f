// The world carousel of the main menu and the cartridges' world labels.
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/ui/UiText.h"
#include "game/frontend/CartridgeMove.h"
#include "game/frontend/SceneIndex.h"
#include "game/frontend/WorldChoosen.h"
#include "game/frontend/WorldColours.h"
#include "tests/support/FrontEndWorld.h"

namespace {

using game::CartridgeMove;
using testing_support::FrontEndRun;

// Members are built in the order they are declared, so prefs and device must stay above run, which
// is constructed from them. A second open() loads the menu again with the same preferences and
// shared state and fetches the new carousel.
class Carousel : public ::testing::Test {
protected:
    Carousel() : run(prefs, device) { open(); }
    void open() {
        run.open(game::scenes::kMainMenu);
        carousel = run.world().find("Cartridges")->get<CartridgeMove>();
    }
    // Where each world's cartridge stands: its x, or 0 when it is out of view.
    std::vector<float> places() const {
        // 0 has two meanings: out of view, or in the middle place. {-570, 0, 570, 0, 0} therefore
        // reads as world 1 on the left, world 2 in the middle, world 3 on the right and the last
        // two hidden.
        std::vector<float> out;
        for (const auto& c :
             {carousel->frstC, carousel->sndC, carousel->thrdC, carousel->frthC, carousel->ffthC})
            out.push_back(c->activeSelf() ? c->transform().localPosition().x : 0);
        return out;
    }
    int arrow(const char* name) const {
        return run.world().find(name)->get<engine::Animator>()->getInt("currCart");
    }
    engine::Preferences prefs;
    engine::Device device;
    FrontEndRun run;
    CartridgeMove* carousel = nullptr;
};

TEST_F(Carousel, ShowsThreeCartridgesAndTheArrowsMoveItOneWorldAtATime) {
    using V = std::vector<float>;
    EXPECT_EQ(places(), (V{-570, 0, 570, 0, 0}));
    EXPECT_FLOAT_EQ(carousel->sndC->transform().localPosition().y, CartridgeMove::kRow);
    // Each tap moves the window by one world: the entry at -570 is the one currCartridge names,
    // first 1, then 2, then 3.
    run.tap("RightArrow");
    EXPECT_EQ(places(), (V{0, -570, 0, 570, 0}));
    run.tap("RightArrow");
    EXPECT_EQ(places(), (V{0, 0, -570, 0, 570}));
    // Both arrows' animators are given the same number, whichever arrow was tapped.
    EXPECT_EQ(arrow("RightArrow"), 3);
    EXPECT_EQ(arrow("LeftArrow"), 3);
    run.tap("LeftArrow");
    EXPECT_EQ(places(), (V{0, -570, 0, 570, 0}));
    EXPECT_EQ(game::shared().currCartridge, 2);
}

TEST_F(Carousel, AtEitherEndItsArrowChangesNothingNotEvenTheAnimators) {
    run.tap("LeftArrow");
    EXPECT_EQ(game::shared().currCartridge, 1);
    EXPECT_EQ(arrow("LeftArrow"), 1) << "as the scene set it";
    // Two moves lead from 1 to 3, the last stop: three of the five cartridges are in view, so
    // worlds 3, 4 and 5 fill the window there.
    carousel->RBtnClicked();
    carousel->RBtnClicked();
    engine::Animator* right = run.world().find("RightArrow")->get<engine::Animator>();
    // A marker the carousel would not write itself. If the refused click set the animator to 3
    // again, the value would look untouched; 99 shows that nothing was written.
    right->setInt("currCart", 99);
    carousel->RBtnClicked();
    EXPECT_EQ(game::shared().currCartridge, 3);
    EXPECT_EQ(right->getInt("currCart"), 99);
}

TEST_F(Carousel, StaysWhereThePlayerLeftItWhenTheMenuOpensAgain) {
    run.tap("RightArrow");
    // The carousel object is a new one; the place comes from the shared state, which outlives the
    // scene.
    open();
    EXPECT_EQ(places(), (std::vector<float>{0, -570, 0, 570, 0}));
    EXPECT_EQ(arrow("LeftArrow"), 2);
    EXPECT_FALSE(run.shown("1")) << "out of view is out of reach";
}

TEST(WorldLabels, ShowTheWorldsAroundTheOnePlayedInTheirColours) {
    struct Case {
        const char* world;
        std::array<int, 3> numbers;
    };
    // The played world stands in the middle with its neighbours beside it. At the ends, where one
    // neighbour is missing, the next nearest world fills in: 2 and 3 around world 1, 3 and 4
    // around world 5.
    for (const Case& c : {Case{"1", {2, 1, 3}}, Case{"2", {1, 2, 3}}, Case{"3", {2, 3, 4}},
                          Case{"4", {3, 4, 5}}, Case{"5", {3, 5, 4}}}) {
        engine::World world;
        // Reset before currWorld is set, not after, or the case's world would be lost.
        game::ResetSharedState();
        game::shared().currWorld = c.world;
        engine::UiText* labels[3];
        for (auto*& l : labels) {
            l = &world.create("Label").add<engine::UiText>();
            // A placeholder that matches no world number, so a label that was never written fails
            // the comparison.
            l->text = "?";
        }
        auto& chosen = world.create("Labels").add<game::WorldChoosen>();
        chosen.fstC = engine::refOf(labels[0]);
        chosen.sndC = engine::refOf(labels[1]);
        chosen.trdC = engine::refOf(labels[2]);
        // No frame is run in this world, so onCreate is called by hand, and only after all three
        // labels are wired, as it fills them in.
        chosen.onCreate();
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(labels[i]->text, std::to_string(c.numbers[i])) << c.world;
            EXPECT_EQ(labels[i]->color, game::WorldColour(c.numbers[i])) << c.world;
        }
    }
    EXPECT_FALSE(game::WorldLabels(std::string("0"))) << "a lost game keeps the scene's labels";
    EXPECT_EQ(game::WorldColour(2), (engine::Color{0.9f, 0.02f, 1.f, 1.f}));
    // The shared state outlives the test, so the last case's world is not left behind for the next
    // one.
    game::ResetSharedState();
}

}  // namespace
