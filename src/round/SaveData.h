#pragma once
// The root of the saved-game file: the round controller's undo stack.

#include <vector>

#include "round/GameData.h"

namespace tolvar {

struct SaveData {
    // Used as a stack: back() is the newest snapshot (the state just before the human's latest
    // move), front() the oldest (the opening of the game). A vector rather than std::stack so the
    // codecs and the tools can walk it oldest first, the order the file keeps it in.
    std::vector<GameData> retractStack;

    friend bool operator==(const SaveData&, const SaveData&) = default;
};

}  // namespace tolvar
