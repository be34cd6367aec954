/*
 * Two parallel lists hold the buttons and the frames drawn around them, and one index picks the
 * same entry in both. Add fills the lists, PressKey turns a key name into a Move or a click, and
 * ShowMark switches the frames to match after the index changes. Whether a button can take the
 * focus is asked again at each use, so Focused returns null once the chosen button is hidden or
 * disabled, though the index stays on it.
 */
#include "app/screens/FocusRing.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

namespace tolvar {

namespace {
constexpr Color kMark{1.0f, 0.98f, 0.80f, 0.95f};
constexpr float kGap = 6.0f;    // between the button and the frame
constexpr float kLine = 5.0f;   // the frame's width
}  // namespace

void FocusRing::Add(Button& button) {
    auto* rect = dynamic_cast<RectNode*>(&button.GetNode());
    // Leaves before either list grows, so buttons_ and marks_ keep the same length.
    if (rect == nullptr) return;
    // A frame around the button, so the label stays as it is.
    RectNode& mark = RectNode::Create(*rect, "Focus", RectLayout::Fill({-kGap, -kGap}, {-kGap, -kGap}));
    const RectLayout sides[] = {
        {{0, 1}, {1, 1}, {0.5f, 1.0f}, {}, {0.0f, kLine}},  // top
        {{0, 0}, {1, 0}, {0.5f, 0.0f}, {}, {0.0f, kLine}},  // bottom
        {{0, 0}, {0, 1}, {0.0f, 0.5f}, {}, {kLine, 0.0f}},  // left
        {{1, 0}, {1, 1}, {1.0f, 0.5f}, {}, {kLine, 0.0f}},  // right
    };
    for (const RectLayout& side : sides) {
        Image& line = RectNode::Create(mark, "Line", side).AddComponent<Image>();
        line.SetColor(kMark);
        line.SetBlocksPointer(false);
    }
    mark.SetActive(false);
    buttons_.push_back(&button);
    marks_.push_back(&mark);
}

bool FocusRing::CanFocus(const Button& button) {
    return button.GetNode().ActiveInHierarchy() && button.IsInteractableInHierarchy();
}

Button* FocusRing::Focused() const {
    if (index_ < 0 || index_ >= static_cast<int>(buttons_.size())) return nullptr;
    Button* button = buttons_[static_cast<std::size_t>(index_)];
    return CanFocus(*button) ? button : nullptr;
}

void FocusRing::Reset() {
    index_ = -1;
    ShowMark();
}

bool FocusRing::Move(int step) {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return false;
    int at = index_;
    // With nothing focused, start just outside the list: a step forward lands on 0, a step back on
    // count - 1.
    if (at < 0) at = step > 0 ? -1 : count;
    for (int tried = 0; tried < count; ++tried) {
        // The second % is for steps below zero, as C++ keeps the sign: with 3 buttons, 0 - 1 gives
        // -1, then 2.
        at = ((at + step) % count + count) % count;
        if (CanFocus(*buttons_[static_cast<std::size_t>(at)])) {
            index_ = at;
            ShowMark();
            return true;
        }
    }
    return false;
}

bool FocusRing::PressKey(std::string_view keyName) {
    if (keyName == "Tab" || keyName == "Down" || keyName == "Right") return Move(1);
    if (keyName == "Up" || keyName == "Left") return Move(-1);
    if (keyName == "Return" || keyName == "Space" || keyName == "Keypad Enter") {
        Button* button = Focused();
        if (button == nullptr) return false;
        button->Click();
        return true;
    }
    return false;
}

void FocusRing::ShowMark() {
    // An index of -1 matches no entry, so after Reset every frame is off.
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        marks_[i]->SetActive(static_cast<int>(i) == index_);
    }
}

}  // namespace tolvar
