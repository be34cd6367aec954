/*
 * Works out the colour a graphic is drawn in from its own colour, one control's look tint and the
 * fade groups.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/core/Node.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/UiControl.h"

namespace tolvar {

UiGraphic::~UiGraphic() {
    // The control points back at this graphic, so that link must go first.
    if (tintSource_ != nullptr) tintSource_->explicitTarget_ = nullptr;
}

const UiControl* UiGraphic::TintSource() const {
    if (tintSource_ != nullptr) return tintSource_;
    const Node& node = GetNode();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const UiElement* e = UiElement::Of(node.ComponentAt(i));
        if (e == nullptr || !e->Is(UiRole::Control) || e->IsDestroyed()) continue;
        const auto* control = static_cast<const UiControl*>(e);
        // A control that names a graphic tints that one, so the search goes on.
        if (control->ExplicitTintTarget() == nullptr) return control;
    }
    return nullptr;
}

Color UiGraphic::DrawnColor() const {
    Color c = color_;
    if (const UiControl* control = TintSource()) {
        const Color t = control->LookTint();
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    c.a *= FadeGroup::AlphaAt(GetNode());
    return c;
}

}  // namespace tolvar
