// The seat marker: the name bar by status, the name fitted to its box, the card count.

#include "round/PlayerStatus.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace tolvar {
namespace {

// The backend's root owns the node tree, so the raw pointers here are borrowed and stay usable
// only while backend lives. SetUp wires the marker's fields by hand, and each test then drives
// status and reads the result back from bar, name or count.
class PlayerStatusTest : public ::testing::Test {
protected:
    HeadlessBackend backend;
    PlayerStatus* status = nullptr;
    Sprite* bar = nullptr;
    Text* name = nullptr;
    Text* count = nullptr;

    void SetUp() override {
        Node& node = backend.Root().CreateChild("Npc_1_Status");
        status = &node.AddComponent<PlayerStatus>();
        bar = &node.CreateChild("NameBar").AddComponent<Sprite>();
        name = &node.CreateChild("PlayerName").AddComponent<Text>();
        count = &node.CreateChild("CardsCount").AddComponent<Text>();
        status->nameBarRenderer = bar;
        status->PlayerName = name;
        status->CardsCount = count;
        // The three textures must differ, since the texture name is the only thing that tells the
        // tests which bar was picked.
        status->AttackNameBar.texture = "atk";
        status->DefendNameBar.texture = "def";
        status->NameBar.texture = "plain";
    }
};

TEST_F(PlayerStatusTest, TheNameBarFollowsTheStatus) {
    // 0 gives the plain bar, 1 the attack bar, and both 2 and 7 the defend bar, so a value above 2
    // must not fall back to plain. The closing 1 checks that the bar also leaves the defend state
    // again.
    for (const auto& [value, texture] : {std::pair{1, "atk"}, {0, "plain"}, {2, "def"}, {7, "def"}, {1, "atk"}}) {
        status->SetStatus(value);
        EXPECT_EQ(bar->Image().texture, texture) << value;
    }
}

TEST_F(PlayerStatusTest, ANameTooWideForItsBoxIsShortened) {
    status->nameBoxWidth = 200.0f;
    status->SetPlayerName("Al");
    EXPECT_EQ(status->DisplayedName(), "Al");
    status->SetPlayerName("A very long name for a seat, far too wide for its box");
    const std::string& shown = status->DisplayedName();
    // Guards the substr below: with fewer than two characters, size() - 2 would wrap round and
    // substr would throw instead of failing the test cleanly.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.substr(shown.size() - 2), "..");
    EXPECT_EQ(name->GetText(), shown);
}

// Fonts that lack a script draw its characters as empty boxes; a blank name draws an empty bar.
// Either way the seat shows its default name instead (when it has one), and the caption that
// names a loser uses what is shown.
class LatinOnlyMetrics final : public FontMetrics {
public:
    // Width depends on the font size alone: at size 20 each character advances 10.
    int Advance(std::string_view, char32_t, int size, FontStyle) const override { return size / 2; }
    int LineHeight(std::string_view, int size, FontStyle) const override { return size; }
    // Accented Latin such as U+014C lies below the limit and counts as drawable; U+3055 and U+5065
    // lie above it and do not.
    bool HasGlyph(std::string_view, char32_t codePoint, FontStyle) const override { return codePoint < 0x2E80; }
};

TEST(PlayerStatusNames, ANameTheFontCannotDrawOrABlankNameShowsTheDefault) {
    HeadlessBackend backend;
    UiSystem& ui = backend.Root().AddComponent<UiSystem>();
    LatinOnlyMetrics metrics;
    ui.SetMetrics(&metrics);
    RectNode& canvas = ui.CreateScreenCanvas(backend.Root(), "Canvas");
    PlayerStatus& status = canvas.CreateChild("Status").AddComponent<PlayerStatus>();
    RectNode& label = RectNode::Create(canvas, "PlayerName", RectLayout::Fill());
    status.PlayerName = &label.AddComponent<Text>();
    // Wide enough that no case is shortened: at half the font size per character, the eleven
    // characters of the longest name would need a size above 363 to overflow.
    status.nameBoxWidth = 2000.0f;
    struct Case {
        const char* name;
        const char* fallback;
        const char* shown;
    };
    // One undrawable character is enough to replace the whole name, as with "Ken" followed by
    // U+5065. With an empty fallback the undrawable name stays.
    for (const Case& c : {Case{"Ōtani Émile", "Player", "Ōtani Émile"}, Case{"\u3055\u304f\u3089", "Player", "Player"},
                          Case{"Ken \u5065", "Caesar", "Caesar"}, Case{"", "David", "David"}, Case{"  ", "David", "David"},
                          Case{"\u3055\u304f\u3089", "", "\u3055\u304f\u3089"}}) {
        SCOPED_TRACE(c.name);
        status.SetPlayerName(c.name, c.fallback);
        EXPECT_EQ(status.DisplayedName(), c.shown);
        EXPECT_EQ(status.PlayerName->GetText(), c.shown);
    }
}

TEST_F(PlayerStatusTest, TheCardCountShowsTheNumber) {
    status->SetCardsCount(6);
    EXPECT_EQ(count->GetText(), "6");
    // The second call must replace the text, not add to it.
    status->SetCardsCount(12);
    EXPECT_EQ(count->GetText(), "12");
}

}  // namespace
}  // namespace tolvar
