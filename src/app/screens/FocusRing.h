#pragma once
// Keyboard focus over a screen's buttons: Tab, Down and Right move to the next button that can
// be pressed, Up and Left to the one before (both wrap around), and Return, Space or the keypad's
// Enter press the focused one, as a click would. The focused button shows a light frame around
// it. Nothing is focused until the first move, so Return never presses a button the player did
// not choose.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tolvar {

class Button;
class Node;

class FocusRing {
public:
    // In the order the keys walk them. The button must be on a RectNode.
    void Add(Button& button);
    // A key by its name; whether it moved the focus or pressed a button.
    bool PressKey(std::string_view keyName);
    // No button focused.
    void Reset();
    Button* Focused() const;
    std::size_t Count() const { return buttons_.size(); }

private:
    bool Move(int step);
    static bool CanFocus(const Button& button);
    void ShowMark();

    std::vector<Button*> buttons_;
    std::vector<Node*> marks_;
    int index_ = -1;
};

}  // namespace tolvar
