/*
 * Keeps one label in the loaded language: Start registers OnLanguageChange with the manager, which
 * then calls it after each successful load.
 */
#include "shell/LanguageText.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "shell/LanguageManager.h"

namespace tolvar {

void LanguageText::OnCreate() { label_ = GetNode().GetComponent<Text>(); }

void LanguageText::Start() {
    if (manager_ == nullptr) manager_ = LanguageManager::Instance();
    if (manager_ == nullptr || label_ == nullptr) return;
    // The binding goes when the label or this component does.
    manager_->AddOnLanguageChange(*label_, [this] { OnLanguageChange(); }, this);
    // Registering runs nothing until the next load, so a table that is already there is applied
    // here.
    if (manager_->HasTable()) OnLanguageChange();
}

void LanguageText::OnLanguageChange() {
    if (manager_ != nullptr && label_ != nullptr) label_->SetText(manager_->GetString(key));
}

}  // namespace tolvar
