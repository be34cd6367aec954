#include "app/screens/ConfirmWindow.h"

#include <utility>

#include "app/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"

namespace tolvar {

namespace {
constexpr Vec2 kPanel{760.0f, 400.0f};
constexpr Vec2 kButton{240.0f, 84.0f};
}  // namespace

ConfirmWindow::ConfirmWindow(ScreenKit& kit, Node& parent, const char* name, std::string_view question,
                             int sortOrder, std::function<void()> yes, std::function<void()> no)
    : node_(parent.CreateChild(name)) {
    // A screen canvas, so the window is over everything, the message bars included. Its units
    // are a thousandth of the window's height: the same size as the table's world panels at 16:9.
    RectNode& canvas = kit.ScreenCanvas(node_, "Canvas", sortOrder);
    // A dim shade over the whole window catches every press, so while the window asks nothing
    // under it can be touched.
    RectNode& shade = RectNode::Create(canvas, "Shade", RectLayout::Fill());
    shade.AddComponent<Image>().SetColor(ScreenKit::kShade);
    RectNode& panel = RectNode::Create(canvas, "Panel", RectLayout::Fixed({0.5f, 0.5f}, kPanel, {0.0f, 30.0f}));
    kit.AddPanelBackground(panel, kPanel);
    if (!no) {
        kit.AddText(panel, "Question", question, 34, {690.0f, 250.0f}, {0.0f, 50.0f}).SetWrap(true);
        ok_ = &kit.AddButton(panel, "OK", "OK", kButton, {0.0f, -125.0f}, std::move(yes));
        focus_.Add(*ok_);
        node_.SetActive(false);
        return;
    }
    Text& text = kit.AddText(panel, "Question", question, 44, {680.0f, 160.0f}, {0.0f, 70.0f});
    text.SetWrap(true);
    focus_.Add(kit.AddButton(panel, "Yes", "Yes", kButton, {-150.0f, -100.0f}, std::move(yes)));
    focus_.Add(kit.AddButton(panel, "No", "No", kButton, {150.0f, -100.0f}, std::move(no)));
    node_.SetActive(false);
}

bool ConfirmWindow::Showing() const { return node_.ActiveSelf(); }

void ConfirmWindow::Show() {
    focus_.Reset();
    node_.SetActive(true);
}

void ConfirmWindow::Hide() { node_.SetActive(false); }

bool ConfirmWindow::PressKey(std::string_view keyName) {
    const bool press = keyName == "Return" || keyName == "Space" || keyName == "Keypad Enter";
    if (press && ok_ != nullptr && focus_.Focused() == nullptr && ok_->IsInteractableInHierarchy()) {
        ok_->Click();
        return true;
    }
    return focus_.PressKey(keyName);
}

}  // namespace tolvar
