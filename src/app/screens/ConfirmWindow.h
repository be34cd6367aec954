#pragma once
// A confirmation window: a question and Yes / No over everything, on a shade that takes every
// press meant for what is under it. Built hidden; whoever opens it shows its node. The keys move
// between Yes and No and press them (FocusRing).
//
//     ConfirmWindow window(kit, parent, "ResetWindow", "Reset?", 40, [&] { Reset(); }, [&] { Close(); });

#include <functional>
#include <string_view>

#include "app/screens/FocusRing.h"

namespace tolvar {

class Button;
class Node;
class ScreenKit;

class ConfirmWindow {
public:
    // no empty: a notice instead, a few lines of text and one OK button that calls yes.
    ConfirmWindow(ScreenKit& kit, Node& parent, const char* name, std::string_view question, int sortOrder,
                  std::function<void()> yes, std::function<void()> no);
    ConfirmWindow(const ConfirmWindow&) = delete;
    ConfirmWindow& operator=(const ConfirmWindow&) = delete;

    Node& GetNode() const { return node_; }
    bool Showing() const;
    void Show();
    void Hide();
    // Tab and the arrows choose a button, Return or Space press it. A notice's one OK answers
    // Return or Space at once; a question waits for a choice, so a stray key says neither.
    bool PressKey(std::string_view keyName);

private:
    Node& node_;
    FocusRing focus_;
    Button* ok_ = nullptr;  // a notice's only button
};

}  // namespace tolvar
