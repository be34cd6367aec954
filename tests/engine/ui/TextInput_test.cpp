/*
 * Checks the editable text field: which characters it accepts, when its listeners fire, and how
 * focus moves. Most tests build a field in a scene and type through the driver, then compare the
 * field's text with its label, its placeholder and the recorded events. Typed text and text set
 * from code must come out the same. Focus belongs to the UI system, so a submit, a press elsewhere
 * or an inactive node each end the edit from outside the field's own text handling.
 */
#include "engine/ui/TextInput.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Text.h"

namespace tolvar {
namespace {

using ui_test::UiTestScene;

// Plain pointers into the scene's node tree, so they are valid only while that scene lives.
struct NameField {
    TextInput* input = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
};

// Builds the field with its label and placeholder as children, links them, and runs a frame so
// that the field is ready to be typed into. Each field lands at the canvas centre, so a test with
// two of them must move one away.
NameField MakeField(UiTestScene& scene, const char* name = "Npc_1_name") {
    RectNode& node = RectNode::Create(scene.canvas, name, RectLayout::Fixed({0.5f, 0.5f}, {600, 100}));
    node.AddComponent<Image>();
    NameField f;
    f.input = &node.AddComponent<TextInput>();
    f.label = &RectNode::Create(node, "Text", RectLayout::Fill()).AddComponent<Text>();
    f.placeholder = &RectNode::Create(node, "Placeholder", RectLayout::Fill()).AddComponent<Text>("Enter a name");
    f.input->SetLabel(f.label);
    f.input->SetPlaceholder(f.placeholder);
    scene.Step();
    return f;
}

TEST(TextInputContent, LimitAndFilterHoldForTypingAndForCode) {
    struct Case {
        const char* name;
        int limit;
        const char* typed;
        const char* expected;
    };
    // A limit of 0 means unlimited. In the control character case only the escape byte goes, and
    // the printable "[1m" after it stays. The literal after \xFF is split because a following "b"
    // would be read as one more hex digit.
    const Case cases[] = {
        {"limit in code points", 12, "Alexander the Great", "Alexander th"},
        {"multi-byte letters count once", 4, "\xC5\x81ukasz", "\xC5\x81uka"},
        {"control characters dropped", 0, "Ann\na\t\x1b[1m", "Anna[1m"},
        {"broken bytes shown as replacement", 0, "Bo\xFF" "b", "Bo\xEF\xBF\xBD" "b"},
        {"no limit", 0, "Napoleon Bonaparte", "Napoleon Bonaparte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        NameField f = MakeField(scene);
        f.input->SetCharacterLimit(c.limit);
        ASSERT_TRUE(scene.driver.Type(*f.input, c.typed));
        EXPECT_EQ(f.input->GetText(), c.expected);
        f.input->SetText(c.typed);  // a stored name goes through the same rules
        EXPECT_EQ(f.input->GetText(), c.expected);
        EXPECT_EQ(f.label->GetText(), c.expected);
    }
}

TEST(TextInputContent, ACustomFilterMayReplaceOrDrop) {
    TextInput input;
    // Returning 0 drops the character and any other value replaces it: the digits vanish and "rd
    // cpo" becomes upper case.
    input.SetFilter([](char32_t c) -> char32_t {
        if (c >= U'0' && c <= U'9') return 0;
        return c >= U'a' && c <= U'z' ? c - 32 : c;
    });
    input.Insert("r2d2 c3po");
    EXPECT_EQ(input.GetText(), "RD CPO");
    // Clearing the custom filter brings the default one back: the line feed is dropped again,
    // while the digit now passes.
    input.SetFilter(nullptr);
    input.Insert("\n1");
    EXPECT_EQ(input.GetText(), "RD CPO1");
    // Lowering the limit cuts the text already held, not just later typing.
    input.SetCharacterLimit(2);
    EXPECT_EQ(input.GetText(), "RD");
}

TEST(TextInputEditing, ListenersAndFocusEndTheEditOnce) {
    UiTestScene scene;
    NameField f = MakeField(scene);
    std::vector<std::string> changed, submitted, ended;
    f.input->Changed().Add([&](const std::string& s) { changed.push_back(s); });
    f.input->Submitted().Add([&](const std::string& s) { submitted.push_back(s); });
    f.input->EditEnded().Add([&](const std::string& s) { ended.push_back(s); });
    EXPECT_TRUE(f.placeholder->GetNode().ActiveSelf());

    // The whole string arrives as one change, and the submit also ends the edit, so each list
    // holds exactly one entry.
    ASSERT_TRUE(scene.driver.Type(*f.input, "Caesar\xC3\xA9", true, true));
    EXPECT_EQ(changed, (std::vector<std::string>{"Caesar\xC3\xA9"}));
    EXPECT_EQ(submitted, (std::vector<std::string>{"Caesar\xC3\xA9"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"Caesar\xC3\xA9"}));
    EXPECT_FALSE(f.input->IsFocused());
    EXPECT_FALSE(f.placeholder->GetNode().ActiveSelf());

    // Backspace removes the whole last letter, never half of it.
    ASSERT_TRUE(scene.driver.Type(*f.input, "", false));
    scene.ui.PressKey(UiKey::Backspace);
    EXPECT_EQ(f.input->GetText(), "Caesar");
    // A press elsewhere ends the edit.
    scene.driver.TapAt({50, 50});
    EXPECT_FALSE(f.input->IsFocused());
    EXPECT_EQ(ended.size(), 2u);

    // Going inactive ends it too; an inactive field takes no typing.
    ASSERT_TRUE(scene.driver.Type(*f.input, "", false));
    f.input->GetNode().SetActive(false);
    scene.Step();
    EXPECT_EQ(scene.ui.FocusedInput(), nullptr);
    EXPECT_EQ(ended.size(), 3u);
    // With no field focused, typed text goes nowhere.
    scene.ui.TypeText("x");
    EXPECT_EQ(f.input->GetText(), "Caesar");
}

TEST(TextInputEditing, OnlyOneFieldIsFocusedAndLockedFieldsCannotBe) {
    UiTestScene scene;
    NameField a = MakeField(scene, "Npc_1_name");
    NameField b = MakeField(scene, "Npc_2_name");
    b.input->GetNode().SetActive(true);
    // Both fields were made at the centre, where the later one would cover the first. They are 100
    // high, so 300 separates them.
    static_cast<RectNode&>(b.input->GetNode()).SetAnchoredPosition({0, 300});
    scene.Step();
    ASSERT_TRUE(scene.driver.Type(*a.input, "David"));
    ASSERT_TRUE(scene.driver.Type(*b.input, "Charles"));
    EXPECT_FALSE(a.input->IsFocused());
    EXPECT_TRUE(b.input->IsFocused());
    EXPECT_EQ(a.input->GetText(), "David");

    a.input->SetInteractable(false);
    EXPECT_FALSE(scene.driver.Type(*a.input, "Nobody"));
    EXPECT_EQ(a.input->GetText(), "David");
}

}  // namespace
}  // namespace tolvar
