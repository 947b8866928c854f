/*
 * Checks how events call their handlers and how long a subscription lasts. The tests raise an
 * event and compare what the handlers recorded, first for order and for changes made in the middle
 * of a raise, then for the ways a subscription can end. The last test lets the event end before
 * its subscriptions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

using engine::Event;
using engine::Subscription;

TEST(Events, RaiseCallsEveryHandlerInSubscriptionOrder) {
    Event<int> e;
    std::vector<int> calls;
    Subscription a = e.subscribe([&](int v) { calls.push_back(v); });
    // bind hands back no subscription to keep; its handler still takes its turn, so raising 3
    // gives 3, then 30.
    e.bind([&](int v) { calls.push_back(v * 10); });
    e.raise(3);
    EXPECT_EQ(calls, (std::vector<int>{3, 30}));
}

TEST(Events, ChangesDuringARaiseApplyFromTheNextRaise) {
    Event<> e;
    std::vector<std::string> calls;
    Subscription second, added;
    Subscription first = e.subscribe([&] {
        calls.push_back("first");
        second.reset();                                          // still called in this raise
        added = e.subscribe([&] { calls.push_back("added"); });  // called from the next raise
    });
    second = e.subscribe([&] { calls.push_back("second"); });
    e.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // The handler replaces its own addition here: the old "added" is still called in this raise
    // and the new one waits, so the word appears once.
    e.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Events, RaisingAnEmptyEventDoesNothing) {
    Event<int> e;
    e.raise(1);
    {
        Subscription s = e.subscribe([](int) {});
    }
    EXPECT_TRUE(e.empty());
    e.raise(2);
}

TEST(Subscriptions, EndWhenDestroyedResetOrMovedOver) {
    Event<> e;
    int calls = 0;
    // The optional allows the subscription to be destroyed in mid-test.
    std::optional<Subscription> held = e.subscribe([&] { ++calls; });
    Subscription reset = e.subscribe([&] { ++calls; });
    Subscription overwritten = e.subscribe([&] { ++calls; });
    e.raise();
    EXPECT_EQ(calls, 3);
    // This is the optional's reset, which destroys the subscription; the next line calls the
    // subscription's own.
    held.reset();
    reset.reset();
    overwritten = Subscription{};
    e.raise();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(e.empty());
}

// The event lives on the heap so that it can be destroyed while subscriptions to it remain.
TEST(Subscriptions, OutliveTheirEventAndNeverEndAnotherOne) {
    auto e = std::make_unique<Event<>>();
    int oldCalls = 0, newCalls = 0;
    Subscription old = e->subscribe([&] { ++oldCalls; });
    *e = Event<>{};  // the event is replaced, as a reset of the shared state does
    Subscription fresh = e->subscribe([&] { ++newCalls; });
    old.reset();  // must not end the new event's first callback
    e->raise();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
    e.reset();
    fresh.reset();  // the event is gone: nothing to do
    EXPECT_FALSE(fresh.active());
}
