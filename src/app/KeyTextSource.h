#pragma once
// Texts until the language files are wired: every key shows as itself, which is the English
// text of the game.

#include <string>
#include <string_view>

#include "table/TextSource.h"

namespace tolvar {

class KeyTextSource final : public TextSource {
public:
    std::string GetString(std::string_view key) const override { return std::string(key); }
};

}  // namespace tolvar
