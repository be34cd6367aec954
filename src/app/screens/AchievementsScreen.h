#pragma once
// The achievements, one row each in the order they are kept: the games played towards 500 and the
// games not lost towards 100 (a counter until complete, then the completed mark), and nine that
// are earned once (the mark when earned). Refilled from the store at every showing; the reset
// control asks first. The rows scroll (drag, fling, the wheel, Page Up / Page Down).

#include <array>
#include <string>

#include "app/screens/MenuScreen.h"
#include "round/StatisticsAndAchievment.h"

namespace tolvar {

class ConfirmWindow;
class Node;
class Text;

class AchievementsScreen final : public MenuScreen {
public:
    static constexpr std::size_t kRows = StatisticsAndAchievment::kAchievmentCount;

    // What row `index` shows for `value`: the progress text ("12/500"; empty for the earned-once
    // rows) while not complete, and whether the completed mark shows.
    struct Row {
        std::string progress;
        bool completed = false;
    };
    static Row RowFor(std::size_t index, int value);

    explicit AchievementsScreen(ScreenContext& context);

    struct RowNodes {
        Text* progress = nullptr;
        Node* completed = nullptr;
    };
    const std::array<RowNodes, kRows>& Rows() const { return rows_; }
    ConfirmWindow* ResetWindow() const { return resetWindow_; }

    // Hidden, the screen is no longer filled: its next showing reads the store again.
    void Hide() override;

protected:
    void BuildContent(RectNode& panel) override;
    void Refill() override;

private:
    std::array<RowNodes, kRows> rows_{};
    ConfirmWindow* resetWindow_ = nullptr;
};

}  // namespace tolvar
