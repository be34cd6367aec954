/*
 * Binds designed label texts as translation keys: BindLabels gathers the labels and text fields
 * under the roots, then passes the labels that qualify to the manager.
 */
#include "shell/LanguageInitial.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/NodeQuery.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "shell/LanguageManager.h"
#include "shell/LanguageText.h"

namespace tolvar {

void LanguageInitial::Start() { BindLabels(); }

std::size_t LanguageInitial::BindLabels() {
    std::vector<Text*> labels;
    std::vector<TextInput*> fields;
    auto collect = [&](const Node& root) {
        CollectComponents(root, labels);
        CollectComponents(root, fields);
    };
    if (roots.empty()) {
        // Without roots and without an engine the lists stay empty and the result is 0.
        if (Engine* engine = GetEngine()) collect(engine->Root());
    } else {
        for (Node* root : roots) {
            if (root != nullptr) collect(*root);
        }
    }
    std::size_t bound = 0;
    for (Text* label : labels) {
        if (label->GetText().empty() || label->GetNode().GetComponent<LanguageText>() != nullptr) continue;
        // Fields from every root are gathered before this test, so a field's label is recognised
        // even when it was reached from another root.
        const bool typed = std::any_of(fields.begin(), fields.end(), [label](const TextInput* f) { return f->Label() == label; });
        if (typed) continue;
        manager_.InitialText(*label, label->GetText());
        ++bound;
    }
    return bound;
}

}  // namespace tolvar
