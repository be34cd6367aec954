/*
 * Shows a table of played games: a total in the first row, then the share and count of wins for
 * each table size from 2 to 6 players. BuildContent creates the texts once and keeps pointers to
 * them in rows_; Refill loads the counters and writes them into those texts, so it must run after
 * the build. A reset goes through a confirmation window and then through Refill, which brings the
 * table up to date at once.
 */
#include "app/screens/StatisticsScreen.h"

#include <optional>

#include "app/screens/ConfirmWindow.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "round/StatisticsAndAchievment.h"
#include "table/TextSource.h"

namespace tolvar {

namespace {

constexpr Vec2 kPanel{1200.0f, 900.0f};
constexpr float kRowHeight = 96.0f;
// Rows go down from here in steps of 96, so the sixth is centred at -250 and ends at -298, just
// above the Reset button, whose top is at -318.
constexpr float kFirstRowY = 230.0f;
constexpr float kLabelX = -280.0f;
constexpr float kPercentX = 120.0f;
constexpr float kCountX = 360.0f;
// The index ties a row to its table size: row i stands for i + 1 players, and row 0 is the total.
const char* const kRowKeys[StatisticsScreen::kRows] = {"Games played", "2 players", "3 players",
                                                       "4 players",    "5 players", "6 players"};

// `pattern` with "{0}" and "{1}" replaced (each once, wherever they stand: a translation may put
// them in either order).
std::string Format2(std::string pattern, const std::string& first, const std::string& second) {
    // With 3 and 7, "{0} out of {1}" becomes "3 out of 7". A mark missing from the pattern is
    // skipped without error.
    if (const auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, first);
    if (const auto at = pattern.find("{1}"); at != std::string::npos) pattern.replace(at, 3, second);
    return pattern;
}

}  // namespace

std::string StatisticsScreen::TotalText(int games) { return games == 0 ? "-" : std::to_string(games); }

StatisticsScreen::Row StatisticsScreen::SeatsRow(int wins, int games, const TextSource& texts) {
    Row row;
    // No percentage comes back when there is none to show; the row then keeps its defaults, and
    // Refill shows the dash or the figures according to `placeholder`.
    const std::optional<int> percent = StatisticsAndAchievment::WinPercentage(wins, games);
    if (!percent) return row;
    row.placeholder = false;
    row.percent = std::to_string(*percent) + "%";
    row.count = Format2(texts.GetString("{0} out of {1}"), std::to_string(wins), std::to_string(games));
    return row;
}

StatisticsScreen::StatisticsScreen(ScreenContext& context) : MenuScreen(context, "Statistics", kPanel) {}

void StatisticsScreen::BuildContent(RectNode& panel) {
    ScreenKit& kit = Kit();
    for (std::size_t i = 0; i < kRows; ++i) {
        const float y = kFirstRowY - kRowHeight * static_cast<float>(i);
        RectNode& row = RectNode::Create(panel, kRowKeys[i], RectLayout::Fixed({0.5f, 0.5f}, {1100.0f, kRowHeight}, {0.0f, y}));
        kit.AddImage(row, "Stripe", "TolvarNewUI/ui/NameBar_Neutral", {1080.0f, kRowHeight - 14.0f});
        Text& label = kit.AddText(row, "Label", kRowKeys[i], 40, {420.0f, 70.0f}, {kLabelX, 0.0f});
        label.SetAlignment(TextAlignX::Left, TextAlignY::Middle);
        RowTexts& texts = rows_[i];
        texts.placeholder = &kit.AddText(row, "Placeholder", "-", 40, {200.0f, 70.0f}, {kPercentX, 0.0f});
        // The total row has only its one text, so its percent and count are not created; code that
        // uses them must start at row 1.
        if (i > 0) {
            texts.percent = &kit.AddText(row, "Percent", "", 40, {200.0f, 70.0f}, {kPercentX, 0.0f});
            texts.count = &kit.AddText(row, "Count", "", 34, {300.0f, 70.0f}, {kCountX, 0.0f});
            texts.count->SetColor(ScreenKit::kMuted);
        }
    }
    // The action runs on confirmation: the counters are reset first, then read again for display.
    resetWindow_ = &AddWindow("ResetStatisticsWindow", "Reset all statistics?", [this] {
        context_.staAndAch.StatisticReset();
        Refill();
    });
    AddButton(panel, "Reset", "Reset statistics", {380.0f, 84.0f}, {0.0f, -360.0f},
              [this] { OpenWindow(*resetWindow_); });
}

// Clears the flag that Refill sets, so it is true only between a refill and the next hiding.
void StatisticsScreen::Hide() {
    MenuScreen::Hide();
    context_.staAndAch.statisticFilled = false;
}

void StatisticsScreen::Refill() {
    StatisticsAndAchievment& s = context_.staAndAch;
    s.LoadStatistics();
    rows_[0].placeholder->SetText(TotalText(s.TotalGamesPlayer.TempData()));
    for (std::size_t i = 1; i < kRows; ++i) {
        const int seats = static_cast<int>(i) + 1;
        const StaAndAchOptions* wins = s.WinsCounter(seats);
        const StaAndAchOptions* games = s.GamesCounter(seats);
        // A missing counter counts as 0, so the row can still be worked out.
        const Row row = SeatsRow(wins != nullptr ? wins->TempData() : 0, games != nullptr ? games->TempData() : 0,
                                 Kit().Texts());
        RowTexts& texts = rows_[i];
        // The dash and the two figures share the row's space, so exactly one of the two groups is
        // active.
        texts.placeholder->GetNode().SetActive(row.placeholder);
        texts.percent->GetNode().SetActive(!row.placeholder);
        texts.count->GetNode().SetActive(!row.placeholder);
        texts.percent->SetText(row.percent);
        texts.count->SetText(row.count);
    }
    s.statisticFilled = true;
}

}  // namespace tolvar
