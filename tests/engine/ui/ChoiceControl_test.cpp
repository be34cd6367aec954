/*
 * Checks that toggles and the choice control built on them keep their state, their look and their
 * listeners in step. MakeRow links three toggles to one control, so a tap on an entry and a call
 * on the control both end in the same selection. Listeners record what they hear in vectors, and
 * the expected sequences show which calls notify and which stay silent. Text-only options are
 * stepped through without a scene.
 */
#include "engine/ui/ChoiceControl.h"

#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Toggle.h"

namespace tolvar {
namespace {

using ui_test::UiTestScene;

// Plain borrowed pointers into the scene's nodes: use them only while the scene lives. Destroying
// an entry's node does not clear its pointer here.
struct Row {
    ChoiceControl* choice = nullptr;
    std::vector<Toggle*> entries;
};

// A row of three radio entries, side by side.
Row MakeRow(UiTestScene& scene) {
    RectNode& row = RectNode::Create(scene.canvas, "AILevel_UI", RectLayout::Fixed({0.5f, 0.5f}, {900, 100}));
    Row r;
    r.choice = &row.AddComponent<ChoiceControl>();
    for (int i = 0; i < 3; ++i) {
        // Anchors at 1/6, 1/2 and 5/6 of the 900-unit row put the centres at 150, 450 and 750, so
        // the 300-unit cells touch without overlapping.
        RectNode& cell = RectNode::Create(row, "Entry" + std::to_string(i),
                                          RectLayout::Fixed({(i + 0.5f) / 3.0f, 0.5f}, {300, 100}));
        cell.AddComponent<Image>();
        Toggle& t = cell.AddComponent<Toggle>();
        r.choice->AddEntry(t, "Level " + std::to_string(i));
        r.entries.push_back(&t);
    }
    scene.Step();
    return r;
}

TEST(ToggleControl, ListenersHearEachChangeOnceFromTapsAndFromCode) {
    UiTestScene scene;
    RectNode& box = RectNode::Create(scene.canvas, "AutoPass_UI", RectLayout::Fixed({0.5f, 0.5f}, {100, 100}));
    box.AddComponent<Image>();
    Toggle& toggle = box.AddComponent<Toggle>();
    RectNode& mark = RectNode::Create(box, "Checkmark", RectLayout::Fill());
    toggle.SetOnLook(&mark);
    std::vector<bool> heard;
    toggle.Changed().Add([&](bool on) { heard.push_back(on); });
    scene.Step();
    EXPECT_FALSE(mark.ActiveSelf());

    EXPECT_TRUE(scene.driver.Tap(toggle));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.ActiveSelf());
    toggle.SetIsOn(true);  // no change, no call
    toggle.SetIsOn(false);
    // Silent for listeners, yet the checkmark must still follow the state.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST(ChoiceControlSelection, TapsSelectOneEntryAndListenersHearEachChangeOnce) {
    UiTestScene scene;
    Row row = MakeRow(scene);
    std::vector<int> heard;
    std::vector<int> entryChanges(3, 0);
    row.choice->Changed().Add([&](int i) { heard.push_back(i); });
    // i is captured by value because each listener outlives its loop pass; the counters are shared
    // by reference.
    for (int i = 0; i < 3; ++i) row.entries[i]->Changed().Add([&entryChanges, i](bool) { ++entryChanges[i]; });

    EXPECT_TRUE(scene.driver.Choose(*row.choice, 2));
    EXPECT_TRUE(scene.driver.Choose(*row.choice, 2));  // tapping the selected entry keeps it
    EXPECT_TRUE(row.entries[2]->IsOn());
    EXPECT_TRUE(scene.driver.Choose(*row.choice, 0));
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
    // Entry 2 went on and later off, entry 0 went on once, and the repeated tap on entry 2 added
    // nothing.
    EXPECT_EQ(entryChanges, (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(row.entries[0]->IsOn());
    EXPECT_FALSE(row.entries[1]->IsOn());
    EXPECT_FALSE(row.entries[2]->IsOn());
    EXPECT_EQ(row.choice->SelectedText(), "Level 0");

    // Filled from stored values: code selects, listeners hear it once.
    EXPECT_TRUE(row.choice->SetSelectedIndex(1));
    // True means the index was accepted, not that the selection changed: the repeat adds nothing
    // to heard.
    EXPECT_TRUE(row.choice->SetSelectedIndex(1));
    EXPECT_EQ(heard, (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(row.choice->SetSelectedIndexWithoutNotify(2));
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(row.entries[2]->IsOn());
    EXPECT_FALSE(row.entries[1]->IsOn());
}

TEST(ChoiceControlSelection, OutOfRangeIndicesAreRefusedAndEntriesCanBeLocked) {
    UiTestScene scene;
    Row row = MakeRow(scene);
    row.choice->SetSelectedIndex(1);
    EXPECT_FALSE(row.choice->SetSelectedIndex(3));
    EXPECT_FALSE(row.choice->SetSelectedIndex(-2));
    EXPECT_EQ(row.choice->SelectedIndex(), 1);
    // -1 is the one negative index accepted here: it clears the selection and turns the entries
    // off.
    EXPECT_TRUE(row.choice->SetSelectedIndex(-1));
    for (Toggle* t : row.entries) EXPECT_FALSE(t->IsOn());

    row.choice->SetEntriesInteractable(false);  // a choice that only applies with another option
    EXPECT_FALSE(scene.driver.Choose(*row.choice, 0));
    EXPECT_EQ(row.choice->SelectedIndex(), -1);
    EXPECT_EQ(row.entries[0]->Look(), ControlLook::Disabled);
}

TEST(ChoiceControlSelection, TextOnlyControlsStepThroughTheirOptions) {
    ChoiceControl choice;
    choice.SetOptions({"24 ", "36 ", "52 "});
    std::vector<int> heard;
    choice.Changed().Add([&](int i) { heard.push_back(i); });
    // Starting at index 0: +1 gives 1, +5 is held at the last index 2, then with wrapping +1 goes
    // round to 0 and -1 back to 2.
    choice.Step(1);
    choice.Step(5);
    choice.Step(1, true);
    choice.Step(-1, true);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 0, 2}));
    EXPECT_EQ(choice.SelectedText(), "52 ");
}

TEST(ChoiceControlSelection, AnEntryDestroyedLeavesAHoleNotADanglingPointer) {
    UiTestScene scene;
    Row row = MakeRow(scene);
    row.entries[1]->GetNode().Destroy();
    scene.Step();
    // The slot stays in place, so the later entry keeps index 2. Index 1 can still be selected,
    // although no toggle is left to show it.
    EXPECT_EQ(row.choice->EntryToggle(1), nullptr);
    EXPECT_EQ(row.choice->Count(), 3);
    EXPECT_TRUE(row.choice->SetSelectedIndex(1));
    EXPECT_TRUE(row.choice->SetSelectedIndex(2));
    EXPECT_TRUE(row.entries[2]->IsOn());
}

}  // namespace
}  // namespace tolvar
