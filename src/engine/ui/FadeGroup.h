#pragma once
// A fade group: one alpha and two input switches for a node and everything below it (a panel
// that fades in, a window that takes no input while it animates).
//
// - Alpha multiplies the alpha of every graphic in the subtree; nested groups multiply.
// - Interactable off: the controls in the subtree do not respond (no press, no click, no
//   pressed look) and show their disabled look; they still catch the pointer, so a press on a
//   panel that is fading in does not fall through to the table behind it.
// - BlocksInput off: nothing in the subtree catches the pointer at all; presses pass through to
//   whatever lies below, as if the subtree were not there.
// A disabled group component counts as absent.

#include "engine/ui/UiElement.h"

namespace tolvar {

class Node;

class FadeGroup : public UiElement {
public:
    FadeGroup() : UiElement(UiRole::Group) {}

    float Alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) {
        if (interactable == interactable_) return;
        interactable_ = interactable;
        NoteChanged();  // its controls' looks
    }
    bool BlocksInput() const { return blocksInput_; }
    void SetBlocksInput(bool blocks) { blocksInput_ = blocks; }

    // The product of the alphas of the enabled groups on the node and above it.
    static float AlphaAt(const Node& node);
    // False when an enabled group on the node or above it is not interactable.
    static bool InteractableAt(const Node& node);
    // False when an enabled group on the node or above it lets the pointer through.
    static bool BlocksInputAt(const Node& node);
    // This node's own enabled group, if any.
    static const FadeGroup* On(const Node& node);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksInput_ = true;
};

}  // namespace tolvar
