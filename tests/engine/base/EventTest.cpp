#include <gtest/gtest.h>

#include "engine/base/Event.h"

using engine::Event;

TEST(Events, RaiseCallsEveryHandlerInSubscriptionOrder) {
    Event<int> e;
    std::vector<int> calls;
    e.subscribe([&](int v) { calls.push_back(v); });
    e.subscribe([&](int v) { calls.push_back(v * 10); });
    e.raise(3);
    EXPECT_EQ(calls, (std::vector<int>{3, 30}));
}

TEST(Events, ChangesDuringARaiseApplyFromTheNextRaise) {
    Event<> e;
    std::vector<std::string> calls;
    engine::SubscriptionId second = 0;
    e.subscribe([&] {
        calls.push_back("first");
        e.unsubscribe(second);                           // still called in this raise
        e.subscribe([&] { calls.push_back("added"); });  // called from the next raise
    });
    second = e.subscribe([&] { calls.push_back("second"); });
    e.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    e.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Events, RaisingAnEmptyEventDoesNothing) {
    Event<int> e;
    e.raise(1);
    auto id = e.subscribe([](int) {});
    e.unsubscribe(id);
    EXPECT_TRUE(e.empty());
    e.raise(2);
}
