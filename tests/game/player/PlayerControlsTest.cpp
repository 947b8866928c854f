/*
 * Exercises the on-screen stick and the two fire buttons from touches and keys through to the
 * values and shots they produce. The fixture builds the level's control objects but leaves the
 * scripts object inactive, so stick tests can run at once, while firing tests first call
 * startPlay() to bring in the weapon. Input is fed in as whole frames, and results are read from
 * the stick's axes, the visibility of named child images and the shot count in shared(). A press
 * reaches the weapon by two ways, the input event and a direct call, and several counts depend on
 * that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/Graphics.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiRect.h"
#include "engine/storage/Preferences.h"
#include "game/content/LevelScene.h"
#include "game/player/ControlLooks.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerInput.h"
#include "game/player/WeaponController.h"
#include "game/world/SharedState.h"
#include "tests/support/PlayField.h"

using game::shared;
using Kind = engine::PointerEvent::Kind;

namespace {

// The level screen's controls as the player's content lays them out, on a 1280 x 720 screen.
struct Controls : testing_support::PlayField {
    // A null argument leaves the preference unset, which is a different case from an unknown
    // value. It is written before the player's objects are built.
    explicit Controls(const char* buttons = "00") {
        if (buttons) world.prefs().setString("Buttons", buttons);
        world.graphics().setScreenSize(1280, 720);
        game::LevelScene scene{world, field, scripts, canvas, hud, looks};
        // While this is inactive PlayerInput finds no weapon; startPlay() switches it on.
        scripts.setActive(false);
        game::AddPlayerObjects(scene);
        frames(1);
    }
    // These members initialise after the base's world and before the constructor's body, in this
    // order. The body can therefore hand them to the scene, and looks can be added to canvas.
    engine::Object& field = world.create("Field");
    engine::Object& scripts = world.create("Scripts");
    engine::Object& canvas = world.create("Canvas");
    engine::Object& hud = world.create("HUD");
    game::ControlLooks& looks = canvas.add<game::ControlLooks>();

    engine::Object& stickObject() const { return *world.findWithTag("Joystick"); }
    game::Joystick& stick() const { return *stickObject().get<game::Joystick>(); }
    engine::Rect stickRect() const { return stickObject().get<engine::UiRect>()->screenRect(); }
    game::PlayerInput& input() const {
        return *world.find("PlayController")->get<game::PlayerInput>();
    }
    // Searches direct children by exact name. A missing name fails the test but still has to
    // return a reference, so the first child stands in; the parent must have at least one.
    engine::Object& child(const engine::Object& parent, const std::string& name) const {
        for (const auto& c : parent.children())
            if (c->name() == name) return *c;
        ADD_FAILURE() << "no child " << name;
        return *parent.children().front();
    }
    engine::Object& button(const char* name) const { return *world.find(name); }
    engine::Vec2 centreOf(const char* name) const {
        return button(name).get<engine::UiRect>()->screenRect().center();
    }

    // Runs one frame holding a single pointer event. The frame is built anew on each call, so axes
    // that are not passed are zero and do not linger from an earlier touch.
    void touch(Kind kind, engine::Vec2 at, int finger = 1, float h = 0, float v = 0) {
        engine::InputFrame f;
        f.horizontal = h;
        f.vertical = v;
        f.pointers.push_back({kind, finger, at});
        world.input().setFrame(f);
        world.runFrame(1.0 / 60);
    }
    // Centres the axes and replaces the whole set of held buttons for one frame, so keys(0) is a
    // release.
    void keys(uint32_t buttons) {
        hold(0, 0, buttons);
        world.runFrame(1.0 / 60);
    }
    // Activates the scripts and lets the tank's appearance pass, so that the gun can fire when
    // this returns.
    void startPlay() {
        scripts.setActive(true);
        seconds(kAppearance);
    }
};

}  // namespace

TEST(Stick, ATouchAtTheCentreGivesNoDeflectionAndTheAxesTakeOver) {
    Controls c;
    c.touch(Kind::Down, c.stickRect().center(), 1, 0.5f, -1);
    // The deflection is kept in x and z, with z read as the vertical. With both at zero, the axes
    // sent in the same frame, 0.5 and -1, come through instead.
    EXPECT_FLOAT_EQ(c.stick().inputVector.x, 0);
    EXPECT_FLOAT_EQ(c.stick().inputVector.z, 0);
    EXPECT_FLOAT_EQ(c.stick().Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(c.stick().Vertical(), -1);
}

TEST(Stick, TheDeflectionIsMeasuredFromTheCentreAndClampedToOne) {
    Controls c;
    engine::Rect r = c.stickRect();
    // Full deflection is half the width from the centre, so a quarter of the width reads 0.5.
    c.touch(Kind::Down, {r.center().x + r.w / 4, r.center().y});
    EXPECT_NEAR(c.stick().Horizontal(), 0.5f, 1e-4);
    EXPECT_NEAR(c.stick().Vertical(), 0, 1e-4);

    // The raw deflection is (1, 1). Clamping shortens the vector and keeps its direction, giving
    // about 0.707 on both axes rather than 1.
    c.touch(Kind::Move, {r.xMax(), r.yMax()});  // the upper right corner: length sqrt 2
    EXPECT_NEAR(c.stick().Horizontal(), 1 / std::sqrt(2.f), 1e-4);
    EXPECT_NEAR(c.stick().Vertical(), 1 / std::sqrt(2.f), 1e-4);
    EXPECT_FLOAT_EQ(c.stick().inputVector.y, 0);

    // Three heights below the centre would be -6 before clamping. The drag goes on although the
    // pointer has left the stick.
    c.touch(Kind::Move, {r.center().x, r.center().y - 3 * r.h});  // far beyond the edge
    EXPECT_NEAR(c.stick().Vertical(), -1, 1e-4);

    engine::Vec3 knob = c.child(c.stickObject(), "Knob").transform().localPosition();
    // At full deflection the knob travels a third of the stick's height, not out to its edge.
    EXPECT_NEAR(knob.y, -r.h / 3, 1e-3);
    EXPECT_NEAR(knob.x, 0, 1e-3);
}

TEST(Stick, LettingGoOrZeroingReturnsTheStickToRest) {
    Controls c;
    engine::Rect r = c.stickRect();
    c.touch(Kind::Down, {r.xMax(), r.center().y});
    c.touch(Kind::Up, {r.xMax(), r.center().y});
    // The touch sent zero axes too, so the fallback to the axes cannot hide or fake the return to
    // rest.
    EXPECT_FLOAT_EQ(c.stick().Horizontal(), 0);
    c.touch(Kind::Down, {r.xMax(), r.center().y});
    // Zero() has to work with the finger still down, as no Up event comes before it.
    c.stick().Zero();
    EXPECT_FLOAT_EQ(c.stick().Horizontal(), 0);
    EXPECT_FLOAT_EQ(c.child(c.stickObject(), "Knob").transform().localPosition().x, 0);
}

TEST(Stick, HighlightsShowInTheSetThePreferenceChooses) {
    struct Case {
        const char* buttons;  // nullptr: the preference is missing
        const char* prefix;   // of the set in use
    };
    // Of these cases just "00" selects the plain images; a missing or unknown value falls back to
    // the "Big " set.
    for (Case k : {Case{"00", ""}, Case{"01", "Big "}, Case{nullptr, "Big "}, Case{"xx", "Big "}}) {
        SCOPED_TRACE(k.buttons ? k.buttons : "missing");
        Controls c(k.buttons);
        engine::Object& stick = c.stickObject();
        std::string other = std::string(k.prefix).empty() ? "Big " : "";
        c.stick().UpClick();
        EXPECT_TRUE(c.child(stick, k.prefix + std::string("Up")).activeSelf());
        c.stick().LeftClick();
        EXPECT_TRUE(c.child(stick, k.prefix + std::string("Left")).activeSelf());
        EXPECT_FALSE(c.child(stick, k.prefix + std::string("Up")).activeSelf());
        EXPECT_FALSE(c.child(stick, other + "Left").activeSelf());
        c.stick().UnClickAll();
        EXPECT_FALSE(c.child(stick, k.prefix + std::string("Left")).activeSelf());
    }
}

TEST(Stick, SwitchingSetsLeavesTheOtherSetAsItWas) {
    Controls c("00");
    c.stick().DownClick();
    c.world.prefs().setString("Buttons", "01");
    // The preference is read at the click, so the new set is used at once. Clearing touches that
    // set alone, which is why the plain "Down" stays lit.
    c.stick().UpClick();
    EXPECT_TRUE(c.child(c.stickObject(), "Down").activeSelf());
    EXPECT_TRUE(c.child(c.stickObject(), "Big Up").activeSelf());
}

TEST(FireButtons, ATouchFiresAndShowsThePressedLookUntilLetGo) {
    Controls c;
    c.startPlay();
    engine::Object& first = c.button("FireButton1");
    c.touch(Kind::Down, c.centreOf("FireButton1"));
    EXPECT_EQ(shared().BulletsFromPlayer, 1);
    EXPECT_TRUE(c.child(first, "Pressed").activeSelf());
    EXPECT_FALSE(c.child(first, "Big Pressed").activeSelf());
    c.touch(Kind::Up, c.centreOf("FireButton1"));
    EXPECT_FALSE(c.child(first, "Pressed").activeSelf());

    c.seconds(0.3);
    // Takes the first bullet out of play before the second button is tried. The count is not
    // lowered by this, so the next shot brings it to 2.
    c.input().wC->bulletInUse->setActive(false);
    c.touch(Kind::Down, c.centreOf("FireButton2"), 2);
    EXPECT_EQ(shared().BulletsFromPlayer, 2);
    EXPECT_TRUE(c.child(c.button("FireButton2"), "Pressed").activeSelf());
}

TEST(FireButtons, APressTellsTheListenersAndFiresTheWeaponDirectly) {
    Controls c;
    c.startPlay();
    std::vector<std::string> heard;
    auto listening =
        shared().OnPlayerInput.subscribe([&](const std::string& name) { heard.push_back(name); });
    shared().permissionActions = false;  // the tank's relay holds fire; the direct call does not
    c.input().PressButton("Fire2");
    EXPECT_EQ(heard, std::vector<std::string>{"Fire2"});
    // The listeners are told even so, and the direct call alone accounts for the one shot.
    EXPECT_EQ(shared().BulletsFromPlayer, 1);
}

TEST(FireButtons, AtLevelThreeOnePressAsksTwice) {
    Controls c;
    c.startPlay();
    shared().playerTankLevel = 3;
    c.input().PressButton("Fire1");
    // The event's relay and the direct call both count here, whereas the same press at level one
    // counts once.
    EXPECT_EQ(shared().BulletsFromPlayer, 2) << "the first leaves, the second is queued";
}

TEST(FireButtons, WithoutTheTankThereIsNothingToFireAndTheLookUpGoesOn) {
    Controls c;
    c.input().Fire1();
    c.input().Fire2();
    EXPECT_FALSE(c.input().wC);
    c.startPlay();
    EXPECT_TRUE(c.input().wC);
    c.input().Fire1();
    // A count of 1 shows that the two calls made without a weapon were dropped, not saved up.
    EXPECT_EQ(shared().BulletsFromPlayer, 1);
}

TEST(FireButtons, KeysPressTheSameButtonsAndHoldingDoesNotAutofire) {
    Controls c;
    c.startPlay();
    engine::Object& look = c.child(c.button("FireButton1"), "Pressed");
    uint32_t fire1 = engine::bit(engine::Button::Fire1);
    c.keys(fire1);
    EXPECT_EQ(shared().BulletsFromPlayer, 1);
    EXPECT_TRUE(look.activeSelf());
    // With the bullet gone, a repeated press would be free to fire, so the unchanged count below
    // shows that holding the key is not a new press.
    c.input().wC->bulletInUse->setActive(false);
    for (int i = 0; i < 60; ++i)
        c.keys(fire1);  // a second of holding the key
    EXPECT_EQ(shared().BulletsFromPlayer, 1);
    c.keys(0);
    EXPECT_FALSE(look.activeSelf());
    // The release in between is what makes this a second press.
    c.keys(fire1);
    EXPECT_EQ(shared().BulletsFromPlayer, 2);

    c.keys(0);
    c.input().wC->bulletInUse->setActive(false);
    // The gun is made ready again, leaving the disabled button as the reason for no shot.
    c.seconds(0.3);
    c.button("FireButton2").get<engine::UiButton>()->interactable = false;
    c.keys(engine::bit(engine::Button::Fire2));
    EXPECT_EQ(shared().BulletsFromPlayer, 2) << "a button that cannot be touched ignores its key";
}
