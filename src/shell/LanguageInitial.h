#pragma once
// The start-up pass that binds every other label: at its start step it walks the given roots
// (every node below them, hidden ones included) and binds each label that has no LanguageText
// of its own to its current text, so a label's text as designed is its key. A label whose text
// code changes later gets its designed text's translation back at the next language change.
//
// Labels made after the pass are not bound; screens built later bind their own (InitialText).
// Two kinds of label are left alone, as their text is never a designed one: a label that is
// empty when the pass runs (seat names, counters and the like, which code fills in and which a
// language change would otherwise blank), and the label of a text field (what the player typed).

#include <vector>

#include "engine/core/Component.h"

namespace tolvar {

class LanguageManager;
class Node;

class LanguageInitial final : public Component {
public:
    explicit LanguageInitial(LanguageManager& manager) : Component(FrameSteps::None), manager_(manager) {}

    // Set with the screen set; empty means the whole tree this component's engine holds.
    std::vector<Node*> roots;

    // The pass itself; the start step runs it once. Returns how many labels it bound.
    std::size_t BindLabels();

protected:
    void Start() override;

private:
    LanguageManager& manager_;
};

}  // namespace tolvar
