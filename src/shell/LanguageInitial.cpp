#include "shell/LanguageInitial.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/NodeQuery.h"
#include "engine/ui/Text.h"
#include "shell/LanguageManager.h"
#include "shell/LanguageText.h"

namespace tolvar {

void LanguageInitial::Start() { BindLabels(); }

std::size_t LanguageInitial::BindLabels() {
    std::vector<Text*> labels;
    if (roots.empty()) {
        if (Engine* engine = GetEngine()) CollectComponents(engine->Root(), labels);
    } else {
        for (Node* root : roots) {
            if (root != nullptr) CollectComponents(*root, labels);
        }
    }
    std::size_t bound = 0;
    for (Text* label : labels) {
        if (label->GetNode().GetComponent<LanguageText>() != nullptr) continue;
        manager_.InitialText(*label, label->GetText());
        ++bound;
    }
    return bound;
}

}  // namespace tolvar
