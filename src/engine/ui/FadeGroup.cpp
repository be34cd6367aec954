/*
 * Answers what alpha and input state hold at a node by walking from it up through its parents on
 * each query. Nothing is cached, so a changed group or a moved node counts from the next query on.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace tolvar {

void FadeGroup::SetAlpha(float alpha) {
    alpha = Clamp01(alpha);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    NoteChanged();
}

const FadeGroup* FadeGroup::On(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        // The first live group on a node is the one that counts.
        if (const auto* group = UiElement::Live<FadeGroup>(node.ComponentAt(i), UiRole::Group)) return group;
    }
    return nullptr;
}

float FadeGroup::AlphaAt(const Node& node) {
    float alpha = 1.0f;
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        // A group at 0.5 inside another at 0.5 gives 0.25.
        if (const FadeGroup* g = On(*n)) alpha *= g->alpha_;
    }
    return alpha;
}

bool FadeGroup::InteractableAt(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        // One group switched off settles it; a group further in cannot switch its part back on.
        if (const FadeGroup* g = On(*n); g != nullptr && !g->interactable_) return false;
    }
    return true;
}

bool FadeGroup::BlocksInputAt(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        if (const FadeGroup* g = On(*n); g != nullptr && !g->blocksInput_) return false;
    }
    return true;
}

}  // namespace tolvar
