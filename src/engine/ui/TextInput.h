#pragma once
// A one-line text field: the player taps it to edit (focus), types, and submits with Enter.
//
// Content rules hold for every way text gets in (typing, pasting, SetText from stored data): the
// text is valid UTF-8, each code point passes the filter, and the text has at most
// CharacterLimit() code points (0: no limit). The default filter drops control characters (line
// breaks, tabs, escape codes), which have no place in a one-line field and would break the labels
// that show player names; a custom filter may also replace a code point (return another) or drop
// it (return 0).
//
// Listeners: Changed after each change of the text (once per SetText or typed chunk);
// Submitted when Enter is pressed; EditEnded when the field loses focus by any means (Enter, a
// press elsewhere, code, the field going inactive). Typing reaches the focused field through
// UiSystem::TypeText / PressKey (the SDL backend forwards the window's text events; the headless
// driver types directly).
//
// The label is the Text that shows the content, the placeholder the one shown while it is empty;
// both are optional, kept up to date by the field, and must live in the field's own subtree.

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/UiControl.h"
#include "engine/ui/UiEvent.h"

namespace tolvar {

class Text;

class TextInput : public UiControl {
public:
    using Filter = std::function<char32_t(char32_t)>;

    TextInput() = default;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    int CharacterLimit() const { return limit_; }
    // Negative counts as 0 (no limit); a shorter limit cuts the current text (notifying).
    void SetCharacterLimit(int limit);
    // An empty filter restores the default one.
    void SetFilter(Filter filter);
    static char32_t DefaultFilter(char32_t codePoint);

    UiEvent<const std::string&>& Changed() { return changed_; }
    UiEvent<const std::string&>& Submitted() { return submitted_; }
    UiEvent<const std::string&>& EditEnded() { return editEnded_; }

    void SetLabel(Text* label);
    void SetPlaceholder(Text* placeholder);
    Text* Label() const { return label_; }

    // ---- editing ----
    bool IsFocused() const { return focused_; }
    // Through the UI system, so at most one field is focused.
    void Focus();
    void Blur();
    // Appends typed text at the end (the caret stays at the end), within the rules above.
    void Insert(std::string_view utf8);
    // Removes the last code point.
    void DeleteBack();
    void Submit();

protected:
    void OnPointerClick() override { Focus(); }

private:
    friend class UiSystem;

    // The text after the content rules, starting from `base` (already clean) plus `added`.
    std::string Clean(std::string_view base, std::string_view added) const;
    void Assign(std::string text, bool notify);
    void Refresh();
    void SetFocusedState(bool focused);

    std::string text_;
    Filter filter_;
    UiEvent<const std::string&> changed_;
    UiEvent<const std::string&> submitted_;
    UiEvent<const std::string&> editEnded_;
    Text* label_ = nullptr;
    Text* placeholder_ = nullptr;
    int limit_ = 0;
    bool focused_ = false;
};

}  // namespace tolvar
