/*
 * Exercises a value that reports its changes. SetValue compares first, then stores, then calls the
 * listeners in registration order with the new value. Listeners may register and unregister during
 * such a call, and newcomers first hear the next change.
 */
#include "registry/ObservableProperty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvar {
namespace {

TEST(ObservablePropertyTest, EqualValueIsSilentAndListenersRunInRegistrationOrder) {
    ObservableProperty<int> p(5);
    std::vector<std::string> calls;
    p.Register([&](int v) { calls.push_back("a" + std::to_string(v)); });
    p.Register([&](int v) { calls.push_back("b" + std::to_string(v)); });
    p.Register([&](int v) { calls.push_back("c" + std::to_string(v) + "/" + std::to_string(p.Value())); });

    p.SetValue(5);
    EXPECT_TRUE(calls.empty()) << "setting the current value does nothing";

    p.SetValue(7);
    // The value is stored before the first listener runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7/7"}));
    EXPECT_EQ(p.Value(), 7);
}

TEST(ObservablePropertyTest, BoolPropertyAndUnregister) {
    ObservableProperty<bool> flag;
    int heard = 0;
    // The id is the only handle for taking the listener out again.
    const auto id = flag.Register([&](bool) { ++heard; });
    flag.SetValue(false);
    EXPECT_EQ(heard, 0) << "default false, set false";
    flag.SetValue(true);
    EXPECT_EQ(heard, 1);
    flag.Unregister(id);
    flag.SetValue(false);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(flag.ListenerCount(), 0u);
}

TEST(ObservablePropertyTest, ListenersMayChangeTheListWhileBeingCalled) {
    ObservableProperty<int> p;
    std::vector<std::string> calls;
    ObservableProperty<int>::ListenerId self = 0;
    // The listener captures self by reference, because the id exists only after Register returns;
    // by the first SetValue it is filled in.
    self = p.Register([&](int v) {
        calls.push_back("once" + std::to_string(v));
        p.Unregister(self);
        // Enough registrations to force the list to grow while this listener runs.
        for (int i = 0; i < 16; ++i) p.Register([&calls, i](int w) {
            if (i == 0) calls.push_back("late" + std::to_string(w));
        });
    });
    p.Register([&](int v) { calls.push_back("always" + std::to_string(v)); });

    p.SetValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"once1", "always1"})) << "newcomers wait for the next change";
    calls.clear();
    // The first listener is gone and all 16 newcomers run, but only the one with i equal to 0
    // writes, hence a single "late2".
    p.SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"always2", "late2"}));
}

}  // namespace
}  // namespace tolvar
