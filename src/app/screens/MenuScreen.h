#pragma once
// The frame every menu screen shares: a full-window backdrop over the table, a panel with the
// screen's title and a Back button, optionally a scrolling page (PageDrag: drag, fling, the
// wheel), keyboard focus over the screen's buttons, and confirmation windows of its own that the
// back key closes first. A screen derives, builds its content in BuildContent and refills it in
// Refill, which runs at every showing.
//
// The screen's node is its layer: shown, the screen is up; the navigator shows and hides it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/screens/FocusRing.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shell/Screen.h"

namespace tolvar {

class Button;
class ConfirmWindow;
class PageDrag;
class RectNode;
class ScreenKit;
class ScrollPage;
struct ScreenContext;

class MenuScreen : public Component, public Screen {
public:
    static constexpr int kScreenOrder = 30;  // over the table and its windows
    static constexpr int kWindowOrder = 40;  // a screen's own confirmation windows
    static constexpr float kWheelStep = 60.0f;  // screen pixels per wheel notch

    MenuScreen(ScreenContext& context, std::string title, Vec2 panelSize);
    ~MenuScreen() override;

    void Build() final;
    void Show() override;
    void Hide() override;
    bool Showing() const override;
    // Closes the screen's own open window; false when none is open (the navigator then leaves).
    bool Back() override;

    // Keys while the screen shows: an open window's first, then the focus; Page Up / Page Down
    // and Home / End scroll the page.
    bool PressKey(std::string_view keyName) override;
    // The wheel, in notches (positive: away from the player, showing what is further up).
    void Wheel(float notches) override;

    PageDrag* Drag() const { return drag_; }
    RectNode* Panel() const { return panel_; }

protected:
    virtual void BuildContent(RectNode& panel) = 0;
    virtual void Refill() {}

    ScreenKit& Kit() const;
    // A button on the panel that the keys can reach, in the order they are added.
    Button& AddButton(RectNode& parent, const char* name, std::string_view key, Vec2 size, Vec2 position,
                      std::function<void()> handler);
    // A vertically scrolling page of `size` at `position` on the panel whose content is
    // `contentHeight` high (top-anchored); returns the content to fill.
    RectNode& AddPage(RectNode& parent, Vec2 size, Vec2 position, float contentHeight);
    // A confirmation window of this screen; Yes runs `yes` and closes it, No closes it.
    ConfirmWindow& AddWindow(const char* name, std::string_view question, std::function<void()> yes);
    void OpenWindow(ConfirmWindow& window);

    ScreenContext& context_;
    bool backButton_ = true;  // a Back button at the panel's top left (the back key's step)

private:
    std::string title_;
    Vec2 panelSize_;
    RectNode* panel_ = nullptr;
    PageDrag* drag_ = nullptr;
    FocusRing focus_;
    std::vector<std::unique_ptr<ConfirmWindow>> windows_;
};

}  // namespace tolvar
