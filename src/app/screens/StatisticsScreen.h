#pragma once
// The statistics: the games played, and per number of players the share of games not lost with
// the wins out of the games. Refilled from the store at every showing; the reset control asks
// first, then clears every counter and shows the zeroes.

#include <array>
#include <string>

#include "app/screens/MenuScreen.h"

namespace tolvar {

class ConfirmWindow;
class Text;
class TextSource;

class StatisticsScreen final : public MenuScreen {
public:
    static constexpr std::size_t kRows = 6;  // the total, then 2 to 6 players

    // What one row shows: the placeholder "-" alone, or the percentage and the count.
    struct Row {
        bool placeholder = true;
        std::string percent;  // "66%"
        std::string count;    // "2 out of 3", localised
    };
    // Row 0's value: the games played, "-" for none.
    static std::string TotalText(int games);
    static Row SeatsRow(int wins, int games, const TextSource& texts);

    explicit StatisticsScreen(ScreenContext& context);

    // The built rows (for the tests): per row the placeholder, the percentage and the count.
    struct RowTexts {
        Text* placeholder = nullptr;
        Text* percent = nullptr;
        Text* count = nullptr;
    };
    const std::array<RowTexts, kRows>& Rows() const { return rows_; }
    ConfirmWindow* ResetWindow() const { return resetWindow_; }

    // Hidden, the screen is no longer filled: its next showing reads the store again.
    void Hide() override;

protected:
    void BuildContent(RectNode& panel) override;
    void Refill() override;

private:
    std::array<RowTexts, kRows> rows_{};
    ConfirmWindow* resetWindow_ = nullptr;
};

}  // namespace tolvar
