// Menus for the keyboard and the pad: the open menu, the highlight, moves, presses, the
// back key of a pad, shortcuts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Ui.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiNavGroup.h"
#include "engine/render/ui/UiRect.h"
#include "engine/world/World.h"

using namespace engine;

namespace {

// A canvas on a 1280 by 720 screen, with helpers that hang menus and buttons on it and feed input
// one frame at a time. Tests look at the highlight by name and at `clicked`, which grows through
// the whole test and is not cleared by SetUp.
class Menus : public ::testing::Test {
protected:
    // Two tests call this again after destroying the canvas, to start over in the same world; it
    // points `canvas` at a new one, where it would otherwise still point at the destroyed one.
    void SetUp() override {
        world.graphics().setScreenSize(1280, 720);
        canvas = &world.create("Canvas");
        canvas->add<Canvas>();
    }
    // A panel that is a menu, centred, `w` x `h`.
    Object& menu(const char* name, Object* parent = nullptr) {
        Object& o = world.create(name, parent ? parent : canvas);
        o.add<UiRect>(Vec2{0.5f, 0.5f}, Vec2{1000, 600});
        o.add<UiNavGroup>();
        return o;
    }
    // A button of `parent` whose centre sits at `at` from the screen's centre.
    UiButton& button(Object& parent, const std::string& name, Vec2 at, Vec2 size = {100, 50}) {
        Object& o = world.create(name, &parent);
        o.add<UiRect>(Vec2{0.5f, 0.5f}, size);
        o.add<UiImage>();
        // y grows upwards: a button at y 250 stands above one at y -200.
        o.transform().setLocalPosition({at.x, at.y, 0});
        UiButton& b = o.add<UiButton>();
        // The name is captured by value, because the click comes after this call has returned.
        // Clicks are appended in order, so "exit no " means exit first, then no.
        b.onClick.bind([this, name] { clicked += name + " "; });
        return b;
    }
    // `buttons` is the set of keys down in this frame. The same key given in two calls running is
    // one held key, not two presses; a frame without it in between makes the next one a new press.
    void frame(uint32_t buttons = 0, std::vector<PointerEvent> pointers = {}) {
        InputFrame f;
        f.buttons = buttons;
        f.pointers = std::move(pointers);
        world.input().setFrame(f);
        world.runFrame(1.0 / 60);
    }
    // A key pressed for one frame, then let go.
    void tap(Button b) {
        frame(bit(b));
        frame();
    }
    std::string highlighted() {
        const UiButton* b = world.ui().selected();
        return b ? b->object().name() : "none";
    }
    World world;
    Object* canvas = nullptr;
    std::string clicked;
};

TEST_F(Menus, ButtonsAreReadRowByRowFromTheTopEachRowFromTheLeft) {
    // The tall button reaches from y -10 to 190 and "right" from 85 to 135, so they share a row
    // although the centre of "right" is higher; x then puts "tall" first. The top row starts at
    // 225, clear of both.
    Object& m = menu("menu");
    button(m, "low", {0, -200});
    button(m, "right", {300, 110});
    button(m, "tall", {-300, 90}, {100, 200});  // its middle is in the row of "right"
    button(m, "top left", {-300, 250});
    button(m, "top right", {300, 250});
    button(m, "hidden", {0, 0}).object().setActive(false);
    button(m, "dead", {0, 20}).interactable = false;
    std::string order;
    for (UiButton* b : UiNavigation::readingOrder(m))
        order += b->object().name() + ", ";
    EXPECT_EQ(order, "top left, top right, tall, right, low, ");
}

TEST_F(Menus, WithoutAnOpenMenuTheArrowsAndEnterAreLeftToTheGame) {
    // This button hangs on the canvas itself, with no UiNavGroup above it, so there is no menu to
    // move in.
    button(*canvas, "pause", {0, 0});
    tap(Button::NavRight);
    tap(Button::Submit);
    EXPECT_EQ(world.ui().selected(), nullptr);
    EXPECT_EQ(clicked, "");
    EXPECT_EQ(world.ui().move(), NavMove::None);
    frame(bit(Button::NavLeft));
    EXPECT_EQ(world.ui().move(), NavMove::Left) << "screens can still read the moves";
}

TEST_F(Menus, TheFirstKeyShowsTheHighlightAndLaterOnesMoveAndPress) {
    Object& m = menu("menu");
    button(m, "left", {-200, 0});
    button(m, "middle", {0, 0});
    button(m, "right", {200, 0});
    // Off to the side by 40, so "middle" is the nearest one on the way back up: 40 away sideways,
    // against 160 for "right" and 240 for "left".
    button(m, "below", {40, -150});
    frame();
    EXPECT_EQ(highlighted(), "left");
    EXPECT_FALSE(world.ui().navigation().highlightShown());
    tap(Button::NavRight);  // shows where it is
    EXPECT_EQ(highlighted(), "left");
    EXPECT_TRUE(world.ui().navigation().highlightShown());
    tap(Button::NavRight);
    EXPECT_EQ(highlighted(), "middle");
    tap(Button::NavDown);
    EXPECT_EQ(highlighted(), "below");
    tap(Button::NavUp);
    EXPECT_EQ(highlighted(), "middle");
    tap(Button::Submit);
    EXPECT_EQ(clicked, "middle ");
}

TEST_F(Menus, WhereNothingLiesThatWayTheHighlightGoesOnInReadingOrder) {
    Object& m = menu("menu");
    button(m, "a", {-200, 100});
    button(m, "b", {200, 100});
    button(m, "c", {-200, -100});
    frame();
    tap(Button::Submit);  // shows the highlight on "a"
    tap(Button::NavRight);
    EXPECT_EQ(highlighted(), "b");
    tap(Button::NavRight);  // nothing further right: on to the next row
    EXPECT_EQ(highlighted(), "c");
    tap(Button::NavDown);  // the last one: it stays
    EXPECT_EQ(highlighted(), "c");
    // Nothing lies to the left of "c", so the highlight steps back in reading order to "b", not to
    // "a" straight above.
    tap(Button::NavLeft);
    EXPECT_EQ(highlighted(), "b");
    EXPECT_EQ(clicked, "") << "the key that showed the highlight pressed nothing";
}

TEST_F(Menus, ThePanelOnTopTakesTheKeysAndGivesThemBackWhereTheyWere) {
    Object& m = menu("menu");
    button(m, "sound", {-200, 0});
    UiButton& exit = button(m, "exit", {200, 0});
    Object& confirm = menu("confirm", canvas);
    UiButton& no = button(confirm, "no", {100, 0});
    button(confirm, "yes", {-100, 0});
    // Without this the highlight would start on "yes", which comes first in reading order at x
    // -100.
    confirm.get<UiNavGroup>()->first = refOf(&no);
    confirm.setActive(false);
    // bind adds a listener: the one from button() still records the click, which is why `clicked`
    // ends as "exit no ".
    exit.onClick.bind([&] { confirm.setActive(true); });
    no.onClick.bind([&] { confirm.setActive(false); });
    frame();
    // The first key shows the highlight on "sound"; the second moves it to "exit".
    tap(Button::NavRight);
    tap(Button::NavRight);
    tap(Button::Submit);  // "exit" opens the question
    frame();
    EXPECT_EQ(world.ui().navigation().activeGroup(), confirm.get<UiNavGroup>());
    EXPECT_EQ(highlighted(), "no");
    tap(Button::NavLeft);
    EXPECT_EQ(highlighted(), "yes");
    tap(Button::NavRight);
    tap(Button::Submit);
    frame();
    EXPECT_EQ(highlighted(), "exit");
    EXPECT_EQ(clicked, "exit no ");
}

// The open menu is found again whatever way another comes on top or the one on top goes.
TEST_F(Menus, TheOpenMenuFollowsEveryWayAMenuComesOrGoes) {
    using Step = std::function<void(Object & under, Object & over)>;
    // One way for `over` to take the keys from `under` and lose them again: `before` leaves
    // `under` as the open menu, `open` brings `over` on top, `close` takes it away.
    struct Way {
        const char* what;
        Step before, open, close;  // `over` comes after `under` in the tree
    };
    const Step switchedOff = [](Object&, Object& over) { over.setActive(false); };
    // Taking the object off the canvas and putting it back makes it the last child, hence on top.
    // `canvas` is read through `this` at each call, since every pass of the loop has a new one.
    auto toTheEnd = [this](Object& o) {
        o.setParent(nullptr);
        o.setParent(canvas);
    };
    const std::vector<Way> ways = {
        {"switched on and off", switchedOff, [](Object&, Object& over) { over.setActive(true); },
         switchedOff},
        {"switched on and gone", switchedOff, [](Object&, Object& over) { over.setActive(true); },
         [this](Object&, Object& over) { world.destroy(over); }},
        {"its group enabled and disabled",
         [](Object&, Object& over) { over.get<UiNavGroup>()->setEnabled(false); },
         [](Object&, Object& over) { over.get<UiNavGroup>()->setEnabled(true); },
         [](Object&, Object& over) { over.get<UiNavGroup>()->setEnabled(false); }},
        {"moved after the other and back before it",
         [&](Object& under, Object&) { toTheEnd(under); },
         [&](Object&, Object& over) { toTheEnd(over); },
         [&](Object& under, Object&) { toTheEnd(under); }},
    };
    for (const Way& way : ways) {
        world.destroy(*canvas);  // the last way's menus go
        frame();
        SetUp();
        Object& under = menu("under");
        // Both buttons sit on the same spot, so the menus alone decide which is highlighted.
        button(under, "under", {0, 0});
        Object& over = menu("over");
        button(over, "over", {0, 0});
        way.before(under, over);
        frame();
        EXPECT_EQ(highlighted(), "under") << way.what;
        way.open(under, over);
        frame();
        EXPECT_EQ(highlighted(), "over") << way.what;
        // One of the ways destroys `over` here, so it is not used after this call.
        way.close(under, over);
        frame();
        frame();
        EXPECT_EQ(highlighted(), "under") << way.what;
    }
}

TEST_F(Menus, AHighlightedButtonThatGoesAwayHandsTheHighlightOn) {
    Object& m = menu("menu");
    UiButton& a = button(m, "a", {-200, 0});
    button(m, "b", {200, 0});
    frame();
    a.interactable = false;
    frame();
    EXPECT_EQ(highlighted(), "b");
}

TEST_F(Menus, AScreenThatTakesTheArrowsReadsMovesThatRepeatWhileHeld) {
    Object& m = menu("chooser");
    m.get<UiNavGroup>()->takesArrows = true;
    button(m, "a", {-200, 0});
    button(m, "b", {200, 0});
    int moves = 0;
    auto hold = [&](double seconds) {
        // Adding a half rounds to the nearest whole frame, where the cast alone would cut 2.9999
        // down to 2.
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            frame(bit(Button::NavRight));
            if (world.ui().move() == NavMove::Right) ++moves;
        }
    };
    hold(UiNavigation::kRepeatDelay - 0.05);
    EXPECT_EQ(moves, 1);
    // No frame without the key comes between the two holds, so this continues the first. It ends
    // 0.05 s, three frames, past the third interval as a margin for rounding: 1 move at the press,
    // 1 at the delay and 3 after it make 5.
    hold(0.05 + 3 * UiNavigation::kRepeatEvery + 0.05);
    EXPECT_EQ(moves, 1 + 1 + 3) << "a repeat at the delay, then one every interval";
    EXPECT_EQ(highlighted(), "a") << "the highlight itself stays put";
    frame(bit(Button::Submit));
    EXPECT_TRUE(world.ui().submitted());
    EXPECT_EQ(clicked, "") << "the screen decides what Enter does";
}

TEST_F(Menus, APadsBIsTheBackKeyOnlyWhileAMenuIsOpen) {
    frame(bit(Button::Cancel));
    EXPECT_FALSE(world.input().backKeyHeld()) << "in play it is the second gun alone";
    Object& m = menu("menu");
    button(m, "a", {0, 0});
    // Lets go of the key and gives the new menu a frame to become the open one; the next Cancel is
    // then a fresh press.
    frame();
    frame(bit(Button::Cancel));
    EXPECT_TRUE(world.input().pressed(Button::Back));
    frame(bit(Button::Cancel));
    EXPECT_TRUE(world.input().backKeyHeld());
    EXPECT_FALSE(world.input().pressed(Button::Back));
    frame();
    EXPECT_TRUE(world.input().released(Button::Back));
}

TEST_F(Menus, AShortcutClicksItsButtonFromAnywhereWhileItCanBePressed) {
    // Outside the panel, and so not among the buttons of the open menu; the shortcut reaches it
    // all the same.
    UiButton& menuButton = button(*canvas, "menu button", {-500, 300});
    menuButton.shortcut = bit(Button::Menu);
    Object& m = menu("panel");
    button(m, "resume", {0, 0});
    tap(Button::Menu);
    EXPECT_EQ(clicked, "menu button ");
    menuButton.interactable = false;
    tap(Button::Menu);
    EXPECT_EQ(clicked, "menu button ");
}

// The menus found on one frame are kept while nothing changes: every change that can open
// or close a menu must be seen on the next frame.
TEST_F(Menus, AChangedTreeOpensAndClosesMenusOnTheNextFrame) {
    // `make` changes a tree in which `top` is the open menu; `other` is a switched-off panel that
    // comes after it; `open` names the menu expected afterwards.
    struct Case {
        const char* change;
        std::function<void(Object& top, Object& other)> make;
        const char* open;
    };
    const Case cases[] = {
        {"a menu made on top",
         [&](Object&, Object&) {
             button(menu("new"), "n", {0, 0});
         },
         "new"},
        {"switched off", [](Object& top, Object&) { top.setActive(false); }, "below"},
        {"its group disabled",
         [](Object& top, Object&) { top.get<UiNavGroup>()->setEnabled(false); }, "below"},
        {"destroyed", [&](Object& top, Object&) { world.destroy(top); }, "below"},
        {"moved off the canvas", [](Object& top, Object&) { top.setParent(nullptr); }, "below"},
        {"moved under a switched-off panel", [](Object& top, Object& off) { top.setParent(&off); },
         "below"},
        {"a group added to a plain panel",
         [&](Object&, Object& off) {
             off.setActive(true);
             frame();  // seen as a plain panel first
             off.add<UiNavGroup>();
         },
         "off"},
    };
    for (const Case& c : cases) {
        Object& below = menu("below");
        button(below, "b", {0, -100});
        Object& top = menu("top");
        button(top, "t", {0, 100});
        // Taken while `top` exists: one case destroys it, and the plain reference must not be used
        // after that.
        const Ref<Object> topLeft = top.ref();
        Object& off = world.create("off", canvas);
        off.add<UiRect>(Vec2{0.5f, 0.5f}, Vec2{500, 300});
        button(off, "o", {0, 0});
        off.setActive(false);
        frame();
        // Checked first, so that the menu found below is the result of the change and not of how
        // the tree was built.
        ASSERT_EQ(world.ui().navigation().activeGroup(), top.get<UiNavGroup>()) << c.change;
        c.make(top, off);
        frame();
        frame();
        const UiNavGroup* open = world.ui().navigation().activeGroup();
        EXPECT_EQ(open ? open->object().name() : "none", c.open) << c.change;
        world.destroy(*canvas);
        world.destroy(topLeft);  // where it was moved off the canvas
        frame();
        SetUp();
    }
}

TEST_F(Menus, AShortcutButtonMadeLaterClicksToo) {
    button(menu("panel"), "resume", {0, 0});
    // The key goes by once before its button exists. It must click nothing, and the button made
    // afterwards must still be found.
    tap(Button::Menu);
    button(*canvas, "menu button", {-500, 300}).shortcut = bit(Button::Menu);
    tap(Button::Menu);
    EXPECT_EQ(clicked, "menu button ");
}

TEST_F(Menus, TheHighlightIsDrawnOnlyAfterAKeyAndHidesAtATouch) {
    Object& m = menu("menu");
    button(m, "a", {0, 0});
    auto quads = [&] { return world.graphics().buildDrawList().quads.size(); };
    frame();
    size_t plain = quads();
    tap(Button::NavDown);
    EXPECT_GT(quads(), plain);
    // The touch lands at (10, 10), far from the button in the middle, so it hides the highlight
    // without pressing anything.
    frame(0, {{PointerEvent::Kind::Down, 1, {10, 10}}});
    EXPECT_EQ(quads(), plain);
    EXPECT_EQ(highlighted(), "a") << "hidden, not forgotten";
}

}  // namespace
