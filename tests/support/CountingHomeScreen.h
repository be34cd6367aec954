#pragma once
// The headless HomeScreen: counts the requests.

#include "engine/platform/HomeScreen.h"

namespace tolvar {

class CountingHomeScreen final : public HomeScreen {
public:
    void GoHome() override { ++count_; }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace tolvar
