/*
 * Builds the frame around a derived screen's content, then passes keys and the wheel on to its
 * parts. Build lets the derived class fill the panel through AddButton, AddPage and AddWindow,
 * which register what they make in focus_, drag_ and windows_. Show, Hide, Back and PressKey work
 * from those three, so a button made directly through the kit is not reached by the focus keys.
 */
#include "app/screens/MenuScreen.h"

#include <memory>
#include <utility>

#include "app/screens/ConfirmWindow.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"
#include "shell/ButtonEvent.h"
#include "shell/PageDrag.h"

namespace tolvar {

namespace {
constexpr Vec2 kBackSize{200.0f, 76.0f};
constexpr float kTitleHeight = 110.0f;
}  // namespace

MenuScreen::MenuScreen(ScreenContext& context, std::string title, Vec2 panelSize)
    : context_(context), title_(std::move(title)), panelSize_(panelSize) {}

MenuScreen::~MenuScreen() = default;

ScreenKit& MenuScreen::Kit() const { return context_.kit; }

void MenuScreen::Build() {
    Node& node = GetNode();
    RectNode& canvas = Kit().ScreenCanvas(node, "Canvas", kScreenOrder);
    // The backdrop dims the felt and takes every press meant for the table under it.
    RectNode& backdrop = RectNode::Create(canvas, "Backdrop", RectLayout::Fill());
    backdrop.AddComponent<Image>().SetColor(ScreenKit::kBackdrop);
    panel_ = &RectNode::Create(canvas, "Panel", RectLayout::Fixed({0.5f, 0.5f}, panelSize_));
    Kit().AddPanelBackground(*panel_, panelSize_);
    const float top = panelSize_.y * 0.5f;
    // Room for a Back button is taken off both sides, so the title stays centred: a panel 1280
    // wide leaves 1280 - 2 * 260 = 760.
    Kit().AddText(*panel_, "Title", title_, 60, {panelSize_.x - 2.0f * (kBackSize.x + 60.0f), kTitleHeight},
                  {0.0f, top - kTitleHeight * 0.5f - 20.0f});
    // The content comes before the Back button, which puts Back last in the focus order.
    BuildContent(*panel_);
    if (backButton_) {
        AddButton(*panel_, "Back", "Back", kBackSize,
                  {-panelSize_.x * 0.5f + kBackSize.x * 0.5f + 40.0f, top - kTitleHeight * 0.5f - 20.0f},
                  [this] { context_.navigator.BackKey(); });
    }
    node.SetActive(false);
}

Button& MenuScreen::AddButton(RectNode& parent, const char* name, std::string_view key, Vec2 size, Vec2 position,
                              std::function<void()> handler) {
    Button& button = Kit().AddButton(parent, name, key, size, position, std::move(handler));
    focus_.Add(button);
    return button;
}

RectNode& MenuScreen::AddPage(RectNode& parent, Vec2 size, Vec2 position, float contentHeight) {
    RectNode& pageNode = RectNode::Create(parent, "Page", RectLayout::Fixed({0.5f, 0.5f}, size, position));
    ScrollPage& page = pageNode.AddComponent<ScrollPage>();
    // The drag below moves the page (with the fling); the UI's own exact drag would move it twice.
    page.SetDraggable(false);
    // Hung from the page's top centre, so a change of height moves only the lower edge.
    RectNode& content = RectNode::Create(
        pageNode, "Content", RectLayout::Fixed({0.5f, 1.0f}, {size.x, contentHeight}, {}, {0.5f, 1.0f}));
    page.SetContent(&content);
    drag_ = &pageNode.AddComponent<PageDrag>();
    drag_->page = &page;
    return content;
}

ConfirmWindow& MenuScreen::AddWindow(const char* name, std::string_view question, std::function<void()> yes) {
    // The window's own buttons close it; they learn of it once it exists.
    auto self = std::make_shared<ConfirmWindow*>(nullptr);
    auto window = std::make_unique<ConfirmWindow>(
        Kit(), GetNode(), name, question, kWindowOrder,
        [self, yes = std::move(yes)] {
            // Closed before `yes` runs, so `yes` finds the window already hidden. An empty `yes`
            // is skipped, since calling an empty std::function throws.
            if (*self != nullptr) (*self)->Hide();
            if (yes) yes();
        },
        [self] {
            if (*self != nullptr) (*self)->Hide();
        });
    *self = window.get();
    // Only the owning pointer moves. The window stays where it is, so `self` and the returned
    // reference remain good as the list grows.
    windows_.push_back(std::move(window));
    return *windows_.back();
}

void MenuScreen::OpenWindow(ConfirmWindow& window) { window.Show(); }

void MenuScreen::Show() {
    // The order counts: the old focus is dropped before Refill changes the content, and the refit
    // comes last so that it covers nodes Refill has just made.
    GetNode().SetActive(true);
    focus_.Reset();
    Refill();
    Kit().RefitUnder(GetNode());
}

void MenuScreen::Hide() {
    // Without this, a question left open would be up again at the next showing.
    for (const std::unique_ptr<ConfirmWindow>& window : windows_) window->Hide();
    GetNode().SetActive(false);
}

bool MenuScreen::Showing() const { return GetNode().ActiveSelf(); }

bool MenuScreen::Back() {
    for (const std::unique_ptr<ConfirmWindow>& window : windows_) {
        if (window->Showing()) {
            window->Hide();
            return true;
        }
    }
    return false;
}

bool MenuScreen::PressKey(std::string_view keyName) {
    for (const std::unique_ptr<ConfirmWindow>& window : windows_) {
        // An open window takes the key even when it has no use for it, so nothing beneath moves.
        if (window->Showing()) return window->PressKey(keyName);
    }
    if (drag_ != nullptr) {
        const float step = kWheelStep * 6.0f;
        // Home and End move by the whole scroll range, enough to reach either end from any place
        // on the page.
        const float all = drag_->MaxOffset();
        const float by = keyName == "PageDown" ? step
                         : keyName == "PageUp" ? -step
                         : keyName == "End"    ? all
                         : keyName == "Home"   ? -all
                                               : 0.0f;
        // Zero means another key, or Home or End on a page with no range; both go on to the focus
        // ring.
        if (by != 0.0f) {
            drag_->Scroll(by);
            return true;
        }
    }
    return focus_.PressKey(keyName);
}

void MenuScreen::Wheel(float notches) {
    // A positive notch shows what is further up, while Scroll counts downwards: one notch gives
    // -60.
    if (drag_ != nullptr) drag_->Scroll(-notches * kWheelStep);
}

}  // namespace tolvar
