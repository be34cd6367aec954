/*
 * Checks that an event's listener list can be changed by its own listeners during a call. One
 * scripted event adds, removes and clears while it runs, and the recorded calls show who ran.
 */
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tolvar {
namespace {

TEST(UiEventListeners, ChangesDuringACallTakeEffectSafely) {
    UiEvent<int> event;
    std::vector<std::string> calls;
    int second = 0;
    int third = 0;
    // Captures by reference are needed, since the id in third is assigned only after this listener
    // is made.
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Adds one (runs from the next call on) and removes a later one (runs no more).
        if (v == 1) event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
        if (v == 1) event.Remove(third);
    });
    second = event.Add([&](int v) {
        calls.push_back("second " + std::to_string(v));
        event.Remove(second);  // removes itself while running
    });
    third = event.Add([&](int v) { calls.push_back("third " + std::to_string(v)); });
    EXPECT_EQ(event.Count(), 3u);

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2", "added 2"}));
    // The first listener and the added one remain.
    EXPECT_EQ(event.Count(), 2u);
    EXPECT_FALSE(event.Remove(second));
    // An empty listener is not stored, and 0 stands for no id.
    EXPECT_EQ(event.Add(nullptr), 0);

    event.Add([&](int) { event.Clear(); });
    // Clearing comes last in this call, so the earlier two still run with 3, and the call with 4
    // reaches nobody.
    event.Invoke(3);
    event.Invoke(4);
    EXPECT_EQ(calls.back(), "added 3");
    EXPECT_EQ(event.Count(), 0u);
}

}  // namespace
}  // namespace tolvar
