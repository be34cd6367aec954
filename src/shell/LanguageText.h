#pragma once
// Binds the label on its node to a key set in the layout: the label shows GetString(key) after
// every load, and at once when it starts while a table is already loaded. Before the first load
// it keeps the text it was built with.

#include <string>

#include "engine/core/Component.h"

namespace tolvar {

class LanguageManager;
class Text;

class LanguageText final : public Component {
public:
    // Without a manager the one in LanguageManager::Instance() at the start step is used.
    explicit LanguageText(std::string key, LanguageManager* manager = nullptr)
        : Component(FrameSteps::None), key(std::move(key)), manager_(manager) {}

    std::string key;

    // Sets the label's text to GetString(key).
    void OnLanguageChange();
    Text* Label() const { return label_; }

protected:
    void OnCreate() override;
    void Start() override;

private:
    Text* label_ = nullptr;
    LanguageManager* manager_;
};

}  // namespace tolvar
