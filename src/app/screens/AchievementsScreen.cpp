/*
 * Builds one row per achievement from a fixed table of names and descriptions, then fills the rows
 * with values from the statistics store. BuildContent creates the nodes and keeps pointers to the
 * two parts that change, the counter and the completed mark. Refill reloads the store, turns each
 * value into a Row through RowFor and shows one of those two parts. It needs the pointers, so
 * BuildContent has to run first. The reset window's yes clears the achievements and refills the
 * rows at once.
 */
#include "app/screens/AchievementsScreen.h"

#include "app/screens/ConfirmWindow.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"

namespace tolvar {

namespace {

constexpr Vec2 kPanel{1200.0f, 900.0f};
constexpr Vec2 kPage{1120.0f, 560.0f};
constexpr float kRowHeight = 104.0f;

// The name serves as both the row's node name and its title. Titles and stored values are joined
// by index alone, so reordering this table without the store's list would put progress under the
// wrong title.
struct Entry {
    const char* name;
    const char* description;
};

// In the order the achievements are kept.
constexpr Entry kEntries[AchievementsScreen::kRows] = {
    {"Player", "Play 500 games"},
    {"Winner", "Win 100 games"},
    {"Good Cover", "Beat more than 5 attack cards in one defence"},
    {"Impregnable Fortress", "Beat with 4 cards of one rank"},
    {"Treasure Hunter", "Hold 6 trumps at once"},
    {"Hold Your Horses", "Win the duel after the field narrows to two"},
    {"Unstoppable", "Finish a game after 7 wins in a row"},
    {"No Thanks", "Finish a game without taking"},
    {"Unequal Fight", "Win holding at most one trump after every deal"},
    {"Unbroken", "Win after holding half of all the cards"},
    {"Cycle", "Transfer an attack that went round the table"},
};

}  // namespace

AchievementsScreen::Row AchievementsScreen::RowFor(std::size_t index, int value) {
    Row row;
    // The first two rows count towards a target; 0 marks the others as earned-once flags.
    const int target = index == 0   ? StatisticsAndAchievment::kPlayerAchTarget
                       : index == 1 ? StatisticsAndAchievment::kWinnerAchTarget
                                    : 0;
    if (target > 0) {
        row.completed = value >= target;
        // With a target of 500, a value of 12 gives "12/500" and no mark, while 500 or more gives
        // the mark and leaves the text empty.
        if (!row.completed) row.progress = std::to_string(value) + "/" + std::to_string(target);
    } else {
        // A flag counts as earned at exactly 1, not at any non-zero value.
        row.completed = value == 1;
    }
    return row;
}

AchievementsScreen::AchievementsScreen(ScreenContext& context) : MenuScreen(context, "Achievements", kPanel) {}

void AchievementsScreen::BuildContent(RectNode& panel) {
    ScreenKit& kit = Kit();
    // The content is as tall as all the rows together: eleven rows of 104 make 1144 units against
    // a page of 560, hence the scrolling.
    RectNode& content = AddPage(panel, kPage, {0.0f, 10.0f}, kRowHeight * static_cast<float>(kRows));
    for (std::size_t i = 0; i < kRows; ++i) {
        // Rows hang from the top edge of the content and y grows upwards, so the centres lie at
        // -52, -156, -260 and so on.
        const float y = -kRowHeight * (static_cast<float>(i) + 0.5f);
        RectNode& row = RectNode::Create(content, kEntries[i].name,
                                         RectLayout::Fixed({0.5f, 1.0f}, {kPage.x, kRowHeight}, {0.0f, y}));
        // Being 12 units shorter than the row, the stripe leaves a gap of 12 between neighbours.
        kit.AddImage(row, "Stripe", "TolvarNewUI/ui/NameBar_Neutral", {kPage.x - 20.0f, kRowHeight - 12.0f});
        Text& name = kit.AddText(row, "Name", kEntries[i].name, 38, {680.0f, 46.0f}, {-140.0f, 20.0f});
        name.SetAlignment(TextAlignX::Left, TextAlignY::Middle);
        Text& about = kit.AddText(row, "Description", kEntries[i].description, 28, {680.0f, 38.0f}, {-140.0f, -22.0f});
        about.SetAlignment(TextAlignX::Left, TextAlignY::Middle);
        about.SetColor(ScreenKit::kMuted);
        RowNodes& nodes = rows_[i];
        nodes.progress = &kit.AddText(row, "Progress", "", 38, {220.0f, 60.0f}, {400.0f, 0.0f});
        // Shares its spot with the progress text; Refill keeps exactly one of the two active.
        nodes.completed = &kit.AddImage(row, "Completed", "TolvarNewUI/ui/WinMark", {72.0f, 72.0f}, {400.0f, 0.0f});
    }
    resetWindow_ = &AddWindow("ResetAchievementsWindow", "Reset all achievements?", [this] {
        // The store is cleared before the refill, which reads it again and so shows the cleared
        // values.
        context_.staAndAch.AchievmentReset();
        Refill();
    });
    AddButton(panel, "Reset", "Reset achievements", {420.0f, 84.0f}, {0.0f, -360.0f},
              [this] { OpenWindow(*resetWindow_); });
}

void AchievementsScreen::Hide() {
    MenuScreen::Hide();
    context_.staAndAch.achievmentFilled = false;
}

void AchievementsScreen::Refill() {
    StatisticsAndAchievment& s = context_.staAndAch;
    s.LoadAchievments();
    for (std::size_t i = 0; i < kRows; ++i) {
        const Row row = RowFor(i, s.AchievmentList[i]->TempData());
        rows_[i].progress->SetText(row.progress);
        rows_[i].progress->GetNode().SetActive(!row.completed);
        rows_[i].completed->SetActive(row.completed);
    }
    s.achievmentFilled = true;
}

}  // namespace tolvar
