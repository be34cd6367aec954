/*
 * Holds the text of a one-line field and keeps its label, placeholder and listeners in step with
 * it. Text coming in passes through Clean and then Assign, which stores it, refreshes the nodes
 * and notifies last. Focus and Blur go through the UI system when there is one, and otherwise set
 * the state directly.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace tolvar {

char32_t TextInput::DefaultFilter(char32_t codePoint) {
    if (codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint <= 0x9F)) return 0;
    if (codePoint == 0x2028 || codePoint == 0x2029) return 0;  // line and paragraph separators
    return codePoint;
}

std::string TextInput::Clean(std::string_view base, std::string_view added) const {
    std::string out(base);
    std::size_t count = Utf8::CountCodePoints(base);
    std::size_t pos = 0;
    while (pos < added.size()) {
        // Only code points that were kept count towards the limit. With limit 3, base "ab" and a
        // tab followed by "cd" added, the default filter drops the tab, "c" is appended and "d" is
        // left out.
        if (limit_ > 0 && count >= static_cast<std::size_t>(limit_)) break;
        char32_t cp = Utf8::Next(added, pos);
        cp = filter_ ? filter_(cp) : DefaultFilter(cp);
        if (cp == 0) continue;
        Utf8::Append(out, cp);
        ++count;
    }
    return out;
}

void TextInput::Assign(std::string text, bool notify) {
    // Equal text stops here, so deleting nothing or typing only dropped characters raises no
    // event.
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    if (notify) changed_.Invoke(text_);
}

void TextInput::SetText(std::string_view text) { Assign(Clean({}, text), true); }
void TextInput::SetTextWithoutNotify(std::string_view text) { Assign(Clean({}, text), false); }

void TextInput::SetCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    if (limit_ > 0) Assign(text_.substr(0, Utf8::PrefixBytes(text_, static_cast<std::size_t>(limit_))), true);
}

void TextInput::SetFilter(Filter filter) { filter_ = std::move(filter); }

void TextInput::SetLabel(Text* label) {
    label_ = label;
    Refresh();
}

void TextInput::SetPlaceholder(Text* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void TextInput::Refresh() {
    if (label_ != nullptr) label_->SetText(text_);
    if (placeholder_ != nullptr) {
        Node& node = placeholder_->GetNode();
        if (node.ActiveSelf() != text_.empty()) node.SetActive(text_.empty());
    }
}

void TextInput::Focus() {
    if (UiSystem* system = System()) {
        system->Focus(this);
    } else {
        SetFocusedState(true);
    }
}

void TextInput::Blur() {
    if (!focused_) return;
    // The system's focus is cleared only if this field holds it; otherwise another field would
    // lose its focus.
    if (UiSystem* system = System(); system != nullptr && system->FocusedInput() == this) {
        system->Focus(nullptr);
    } else {
        SetFocusedState(false);
    }
}

void TextInput::SetFocusedState(bool focused) {
    if (focused == focused_) return;
    // The flag changes before the event, so a listener that calls Blur returns at once instead of
    // ending the edit twice.
    focused_ = focused;
    if (!focused) editEnded_.Invoke(text_);
}

void TextInput::Insert(std::string_view utf8) { Assign(Clean(text_, utf8), true); }

void TextInput::DeleteBack() {
    if (text_.empty()) return;
    Assign(text_.substr(0, Utf8::PreviousBoundary(text_, text_.size())), true);
}

void TextInput::Submit() { submitted_.Invoke(text_); }

}  // namespace tolvar
