#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/physics/TriggerBox.h"
#include "engine/render/Animator.h"
#include "engine/world/World.h"
#include "tests/support/WorldHelpers.h"

using namespace engine;
using testing_support::Probe;

namespace {
struct Marker : Component {
    int value = 0;
};

Template crate() {
    return {"Crate",
            [](Object& root) {
                root.setTag("Crate");
                root.add<Marker>().value = 7;
                Object& lid = root.world().create("Lid", &root);
                lid.transform().setLocalPosition({0, 10, 0});
            },
            {0, 0, 30},
            {0, 0, 90}};
}
}  // namespace

namespace {
struct MarkerKind final : Marker {};
}  // namespace

// A final type is found by its type alone: the component itself (a shape is also a
// transform watcher: the pointer is the component's own), never one of another type.
TEST(Objects, ComponentsAreFoundByTheirTypeFinalOrNot) {
    World world;
    Object& o = world.create("o");
    Marker& plain = o.add<Marker>();
    auto& animator = o.add<Animator>();
    MarkerKind& kind = o.add<MarkerKind>();
    auto& box = o.add<TriggerBox>();
    auto& second = o.add<TriggerBox>();
    EXPECT_EQ(o.get<Marker>(), &plain);  // the first that is one, of whatever kind
    EXPECT_EQ(o.get<MarkerKind>(), &kind);
    EXPECT_EQ(o.get<Animator>(), &animator);
    EXPECT_EQ(o.get<TriggerBox>(), &box);
    EXPECT_EQ(o.getAll<TriggerBox>(), (std::vector<TriggerBox*>{&box, &second}));
    EXPECT_EQ(o.getAll<Marker>(), (std::vector<Marker*>{&plain, &kind}));
    EXPECT_EQ(world.create("empty").get<Animator>(), nullptr);
}

TEST(Objects, TemplatesBuildAFreshTreeNamedAfterThem) {
    World world;
    Object& a = world.instantiate(crate(), {64, 32, 30}, Quat::identity());
    Object& b = world.instantiate(crate());
    EXPECT_EQ(a.name(), "Crate(Clone)");
    EXPECT_NE(&a, &b);
    ASSERT_EQ(a.childCount(), 1u);
    EXPECT_TRUE(approxEqual(a.child(0)->transform().position(), {64, 42, 30}));
    EXPECT_EQ(a.get<Marker>()->value, 7);
    // With no position given, the template's own transform is used.
    EXPECT_TRUE(approxEqual(b.transform().position(), {0, 0, 30}));
    EXPECT_TRUE(approxEqual(b.transform().rotation(), Quat::euler(0, 0, 90)));
}

TEST(Objects, ClonesAreNamedAfterTheirTemplateWhateverItsLength) {
    World world;
    for (size_t length : {1u, 56u, 57u, 58u, 200u}) {
        const std::string name(length, 'n');
        Object& clone = world.instantiate(Template{name, [](Object&) {}});
        EXPECT_EQ(clone.name(), name + "(Clone)") << length;
        EXPECT_EQ(world.find(name + "(Clone)"), &clone) << length;
    }
}

TEST(Objects, RenamedObjectsAreFoundByTheirNewNameOnly) {
    World world;
    Object& o = world.create("Before");
    o.setName("After");
    EXPECT_EQ(o.name(), "After");
    EXPECT_EQ(world.find("After"), &o);
    EXPECT_EQ(world.find("Before"), nullptr);
}

// The memory of a destroyed object and its components is kept for the next ones: what
// referred to the old object must not see the new one.
TEST(Objects, RefsToADestroyedObjectStayEmptyWhenItsMemoryIsUsedAgain) {
    World world;
    Object& old = world.create("Shot");
    Ref<Object> toOld = old.ref();
    Ref<Marker> toOldMarker = old.refTo(old.add<Marker>());
    world.destroy(old);
    world.runFrame(1.0 / 60);
    for (int i = 0; i < 8; ++i) {
        Object& next = world.create("Shot");
        next.add<Marker>().value = i;
    }
    EXPECT_FALSE(toOld);
    EXPECT_FALSE(toOldMarker);
    EXPECT_EQ(toOld.owner(), nullptr);
}

TEST(Objects, CreationStepsOfABuiltTreeRunWhenTheTreeIsComplete) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes steps
    World world;
    Template t{"Pair", [&](Object& root) {
                   auto& p = root.add<Probe>();
                   p.journal = &journal;
                   p.label = "root";
                   p.on = [](Probe& self, const char* step) {
                       // The child exists by the time the root's creation step runs.
                       if (std::string(step) == "create") {
                           EXPECT_EQ(self.object().childCount(), 1u);
                       }
                   };
                   auto& c = root.world().create("child", &root).add<Probe>();
                   c.journal = &journal;
                   c.label = "child";
               }};
    world.instantiate(t);
    EXPECT_EQ(journal, (std::vector<std::string>{"root:create", "root:enable", "child:create",
                                                 "child:enable"}));
}

TEST(Objects, CreationWaitsForTheFirstActivation) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes steps
    World world;
    Template t{"Sleeper", [&](Object& root) {
                   auto& p = root.add<Probe>();
                   p.journal = &journal;
                   p.label = "s";
                   root.setActive(false);
               }};
    Object& o = world.instantiate(t);
    EXPECT_TRUE(journal.empty());
    o.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:create", "s:enable"}));
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(journal.back(), "s:enable");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "s:create"), 1);
}

TEST(Objects, DestroyTakesEffectAtTheEndOfTheFrame) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes steps
    World world;
    Object& o = world.create("doomed");
    auto& p = o.add<Probe>();
    p.journal = &journal;
    p.label = "d";
    Ref<Object> ref = o.ref();
    Ref<Probe> probeRef = o.refTo(p);
    EXPECT_EQ(probeRef.owner(), &o);  // a component's ref names the object it lives on
    bool seenDuringFrame = false;
    auto& killer = world.create("killer").add<Probe>();
    killer.on = [&](Probe&, const char* step) {
        if (std::string(step) != "frame") return;
        world.destroy(ref);
        seenDuringFrame = ref && world.find("doomed");
    };
    world.runFrame(1.0 / 60);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.owner(), nullptr);
    EXPECT_EQ(world.find("doomed"), nullptr);
    EXPECT_EQ(journal.back(), "d:destroy");
}

TEST(Objects, LookupsSeeActiveObjectsOnly) {
    World world;
    Object& a = world.create("Sound - PlayerMove");
    a.setTag("SMove");
    EXPECT_EQ(world.find("Sound - PlayerMove"), &a);
    EXPECT_EQ(world.findWithTag("SMove"), &a);
    a.setActive(false);
    EXPECT_EQ(world.find("Sound - PlayerMove"), nullptr);
    EXPECT_EQ(world.findWithTag("SMove"), nullptr);
    Object& parent = world.create("parent");
    Object& child = world.create("child", &parent);
    child.setTag("Player");
    parent.setActive(false);
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
    parent.setActive(true);
    EXPECT_EQ(world.findWithTag("Player"), &child);
    child.setName("renamed");
    EXPECT_EQ(world.find("child"), nullptr);
    EXPECT_EQ(world.find("renamed"), &child);
}

TEST(Objects, ReparentingKeepsTheWorldPosition) {
    World world;
    Object& holder = world.create("holder");
    holder.transform().setPosition({100, 50, 0});
    Object& o = world.create("o");
    o.transform().setPosition({132, 82, 30});
    o.setParent(&holder);
    EXPECT_TRUE(approxEqual(o.transform().position(), {132, 82, 30}));
    EXPECT_TRUE(approxEqual(o.transform().localPosition(), {32, 32, 30}));
    holder.transform().setPosition({0, 0, 0});
    EXPECT_TRUE(approxEqual(o.transform().position(), {32, 32, 30}));
}

// A physics shape is filed again when its transform's version moves: a move to where the
// object already stands must leave the versions alone, a real one reach the children.
TEST(Objects, OnlyARealMoveMarksATransformAndItsChildrenChanged) {
    World world;
    Object& holder = world.create("holder");
    Object& child = world.create("child", &holder);
    holder.transform().setLocalPosition({10, 20, 0});
    const uint64_t held = holder.transform().version(), carried = child.transform().version();
    holder.transform().setLocalPosition({10, 20, 0});
    EXPECT_EQ(holder.transform().version(), held);
    EXPECT_EQ(child.transform().version(), carried);
    holder.transform().setLocalPosition({10, 21, 0});
    EXPECT_NE(holder.transform().version(), held);
    EXPECT_NE(child.transform().version(), carried);
    EXPECT_TRUE(approxEqual(child.transform().position(), {10, 21, 0}));
}

// What reads the objects' activity keeps it while the stage's activity version holds.
TEST(Objects, SwitchingOnOrOffAndDestroyingMoveTheActivityVersion) {
    World world;
    Object& o = world.create("o");
    uint64_t version = world.activityVersion();
    o.setActive(true);  // already on: nothing changes
    EXPECT_EQ(world.activityVersion(), version);
    for (bool active : {false, true}) {
        o.setActive(active);
        EXPECT_GT(world.activityVersion(), version);
        version = world.activityVersion();
    }
    world.destroy(o);
    world.runFrame(1.0 / 60);
    EXPECT_GT(world.activityVersion(), version);
}

TEST(Objects, ComponentsAddedAtRunTimeStartAtOnce) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes steps
    World world;
    Object& o = world.create("o");
    auto& p = o.add<Probe>(&journal);
    EXPECT_EQ(journal, (std::vector<std::string>{":create", ":enable"}));
    p.setEnabled(false);
    p.setEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{":create", ":enable", ":disable", ":enable"}));
}

// Components that could not start when others did start, in the order they were added, on
// the first frame after they can: switched on, their object switched on (or a parent of it),
// a batch finished, a new component added meanwhile or not.
TEST(Objects, ComponentsThatCouldNotStartStartOnceTheyCan) {
    std::vector<std::string> journal;
    World world;
    auto starts = [&] {
        std::string s;
        for (const std::string& line : journal)
            if (line.ends_with(":start")) s += line.substr(0, line.size() - 6) + " ";
        journal.clear();
        return s;
    };
    auto probe = [&](Object& o, const char* label) -> Probe& {
        return o.add<Probe>(&journal, label);
    };
    Object& parent = world.create("parent");
    Object& child = world.create("child", &parent);
    Object& off = world.create("off");
    Object& plain = world.create("plain");
    probe(child, "child");
    probe(off, "off");
    Probe& disabled = probe(plain, "disabled");
    disabled.setEnabled(false);
    parent.setActive(false);
    off.setActive(false);
    world.runFrame(0.02);
    EXPECT_EQ(starts(), "");
    probe(world.create("first new"), "first new");
    world.runFrame(0.02);
    EXPECT_EQ(starts(), "first new ");
    parent.setActive(true);
    world.runFrame(0.02);
    EXPECT_EQ(starts(), "child ") << "the parent switched on";
    disabled.setEnabled(true);
    probe(world.create("second new"), "second new");
    world.runFrame(0.02);
    EXPECT_EQ(starts(), "disabled second new ") << "in the order they were added";
    world.beginBatch();
    probe(world.create("batched"), "batched");
    world.runFrame(0.02);  // a frame in the middle of building
    world.endBatch();
    world.runFrame(0.02);
    EXPECT_EQ(starts(), "batched ");
    off.setActive(true);
    world.runFrame(0.02);
    EXPECT_EQ(starts(), "off ");
}

namespace {
// Switches its target on in the late frame step: after the frame's looks for first runs.
struct SwitchOnLate : Component {
    Object* target = nullptr;
    void onLateFrame() override {
        if (target) std::exchange(target, nullptr)->setActive(true);
    }
};
}  // namespace

// A component given its chance late in a frame, when places before it in the list are
// freed at the frame's end, still starts on the next frame.
TEST(Objects, AComponentSwitchedOnLateInAFrameStartsOnTheNext) {
    std::vector<std::string> journal;
    World world;
    Probe& early = world.create("early").add<Probe>(&journal, "early");
    Object& off = world.create("off");
    off.add<Probe>(&journal, "off");
    auto& switcher = world.create("switch").add<SwitchOnLate>();
    early.setEnabled(false);
    off.setActive(false);
    world.runFrame(0.02);
    journal.clear();
    early.setEnabled(true);  // starts at this frame's first look, its place freed at the end
    switcher.target = &off;
    auto starts = [&] {
        std::vector<std::string> lines;
        std::erase_if(journal, [](const std::string& line) { return !line.ends_with(":start"); });
        std::swap(lines, journal);
        return lines;
    };
    world.runFrame(0.02);
    EXPECT_EQ(starts(), std::vector<std::string>{"early:start"});
    EXPECT_TRUE(off.activeSelf());
    world.runFrame(0.02);
    EXPECT_EQ(starts(), std::vector<std::string>{"off:start"});
}

namespace {
struct Listener : Component {
    explicit Listener(Event<int>& e) {
        listenWhileEnabled(e, [this](int v) { heard.push_back(v); });
    }
    std::vector<int> heard;
};
}  // namespace

TEST(Objects, AComponentListensOnlyWhileItIsEnabledAndActive) {
    World world;
    Event<int> e;
    Object& o = world.create("Ear");
    auto& ear = o.add<Listener>(e);
    e.raise(1);
    ear.setEnabled(false);
    e.raise(2);
    ear.setEnabled(true);
    e.raise(3);
    o.setActive(false);
    e.raise(4);
    o.setActive(true);
    e.raise(5);
    EXPECT_EQ(ear.heard, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(e.size(), 1u);  // one subscription however often it was enabled
    world.destroy(o);
    world.runFrame(1.0 / 60);
    EXPECT_TRUE(e.empty());
}

// A pass calls the components that run when it reaches them: one switched off or on, or
// whose object was switched off or on, earlier in the same pass counts as it stands then;
// the lists closed up after a destroy keep who runs in the order they were added.
TEST(Objects, APassCallsTheComponentsThatRunWhenItReachesThem) {
    std::vector<std::string> journal;
    World world;
    auto probe = [&](const char* name, Object* parent = nullptr) -> Probe& {
        return world.create(name, parent).add<Probe>(&journal, name);
    };
    Probe& first = probe("first");
    Probe& off = probe("off");
    Probe& on = probe("on");
    Object& holder = world.create("holder");
    probe("held", &holder);
    Probe& back = probe("back");
    Probe& doomed = probe("doomed");
    world.runFrame(0.02);  // every one has started
    on.setEnabled(false);
    back.object().setActive(false);
    first.on = [&](Probe&, const char* step) {
        if (std::string_view(step) != "frame") return;
        off.setEnabled(false);
        on.setEnabled(true);
        holder.setActive(false);
        back.object().setActive(true);
    };
    auto frames = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : journal)
            if (line.ends_with(":frame")) lines.push_back(line.substr(0, line.size() - 6));
        journal.clear();
        return lines;
    };
    journal.clear();
    world.runFrame(0.02);
    EXPECT_EQ(frames(), (std::vector<std::string>{"first", "on", "back", "doomed"}));

    first.on = nullptr;
    world.destroy(doomed.object());
    world.runFrame(0.02);  // the doomed one still runs this frame; the lists close up after
    EXPECT_EQ(frames(), (std::vector<std::string>{"first", "on", "back", "doomed"}));
    probe("late");
    holder.setActive(true);
    world.runFrame(0.02);
    EXPECT_EQ(frames(), (std::vector<std::string>{"first", "on", "held", "back", "late"}));
}
