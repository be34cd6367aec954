// Switching the language while the game runs, as the settings' choice does: every screen built
// by the assembly (the table, the menus, the settings, hidden ones included) shows the new
// language's texts after the load, and the choice survives going to the background.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameAssembly.h"
#include "app/screens/SettingsScreen.h"
#include "shell/ButtonEvent.h"
#include "engine/core/Node.h"
#include "engine/ui/RectNode.h"
#include "engine/platform/ClipPlayer.h"
#include "engine/ui/NodeQuery.h"
#include "engine/ui/Text.h"
#include "shell/LanguageChoice.h"
#include "shell/LanguageInitial.h"
#include "shell/LanguageManager.h"
#include "shell/TolvarApp.h"
#include "support/CountingHomeScreen.h"
#include "support/GameClock.h"

namespace tolvar {
namespace {

LanguageManager& MakeManager(GameClock& clock) {
    LanguageManager& m = clock.engine().Root().CreateChild("LanguageManager").AddComponent<LanguageManager>(
        LanguageManager::AssetsReader(Resources::Open()), [] { return Locale::Parse("en_GB.UTF-8"); });
    m.languagelist.assign(MySystemLanguageNames::Shipped().begin(), MySystemLanguageNames::Shipped().end());
    m.waitForFirstLoad = true;
    return m;
}

std::optional<SpriteImage> NoArt(std::string_view) { return std::nullopt; }

struct LanguageGame {
    GameClock clock{11};
    std::unique_ptr<TolvarApp> services = TolvarApp::Create(clock.store, [] { return 0.0; });
    TolvarApp::ScopedInstance scope{*services};
    LanguageManager& texts = MakeManager(clock);
    LanguageChoice choice{clock.store, texts};
    RecordingClipPlayer clips;
    CountingHomeScreen home;
    GameAssembly game{Parts()};

    GameParts Parts() {
        GameParts parts{clock.engine(), clock.tweens, clock.store, *services, texts, NoArt, &clips, &home};
        parts.languageChoice = &choice;
        return parts;
    }
    LanguageGame() {
        choice.Load();
        clock.engine().Root().AddComponent<LanguageInitial>(texts);
    }
    // How many labels anywhere (hidden ones too) show exactly `text`.
    int Showing(std::string_view text) {
        int n = 0;
        for (const Text* t : CollectComponents<Text>(clock.engine().Root())) n += t->GetText() == text ? 1 : 0;
        return n;
    }
    int IndexOf(std::string_view endonym) const {
        for (int i = 0; i < choice.Count(); ++i) {
            if (choice.EntryText(i) == endonym) return i;
        }
        return -1;
    }
    void Settle() {
        clock.Steps(3);
        texts.WaitForLoads();
        clock.Steps(3);
    }
};

TEST(LanguageSwitch, EveryScreenFollowsTheChoiceAtOnce) {
    LanguageGame g;
    g.Settle();
    // English first; each of these texts is on a screen that is not showing, or on the table.
    const struct {
        const char* english;
        const char* german;
    } labels[] = {{"Restart", "Neu starten"}, {"Undo", "Zurück"}, {"Settings", "Einstellungen"},
                  {"Statistics", "Statistik"}, {"Achievements", "Erfolge"}, {"Number of players", "Anzahl der Spieler"}};
    for (const auto& l : labels) EXPECT_GT(g.Showing(l.english), 0) << l.english;

    const int german = g.IndexOf("Deutsch");
    ASSERT_GT(german, 0);
    g.choice.Select(german);
    g.Settle();
    for (const auto& l : labels) {
        EXPECT_EQ(g.Showing(l.english), 0) << l.english;
        EXPECT_GT(g.Showing(l.german), 0) << l.german;
    }
    // Going to the background re-reads the device's language, which the choice stands in for.
    g.clock.engine().NotifyAppBackground();
    g.clock.engine().NotifyAppReturn();
    g.Settle();
    EXPECT_EQ(g.texts.currentLanguage, MySystemLanguage::German);
    EXPECT_GT(g.Showing("Neu starten"), 0);

    // And back to the system's language (English here).
    g.choice.Select(0);
    g.Settle();
    EXPECT_GT(g.Showing("Restart"), 0);
    EXPECT_EQ(g.Showing("Neu starten"), 0);
}

TEST(LanguageSwitch, TheSettingsRowCyclesStoresAndApplies) {
    LanguageGame g;
    g.Settle();
    g.game.navigator.ToSetting();
    g.Settle();
    SettingsScreen& settings = *g.game.settings;
    ASSERT_TRUE(settings.Showing());
    ASSERT_NE(settings.languageValue, nullptr);
    EXPECT_EQ(settings.languageValue->GetText(), "System");

    // A press on the row steps forward, and the choice is stored at once (no Apply).
    const Bounds r = static_cast<const RectNode&>(*settings.GetNode().FindInDescendants("Language")).ScreenRect();
    const Vec2 at{(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f};
    g.clock.backend.PressAt(at);
    g.clock.Step();
    g.clock.backend.ReleaseAt(at);
    g.Settle();
    EXPECT_EQ(g.choice.Selected(), 1);
    EXPECT_EQ(settings.languageValue->GetText(), g.choice.EntryText(1));
    EXPECT_EQ(g.clock.store.GetString(LanguageChoice::kKey, ""), MySystemLanguageNames::Name(*g.choice.Chosen()));

    // The keyboard: Left from the first language wraps back to "System", then on from the last.
    settings.PressKey("Tab");  // the row is the page's first control
    settings.PressKey("Left");
    EXPECT_EQ(g.choice.Selected(), 0);
    EXPECT_EQ(g.clock.store.GetString(LanguageChoice::kKey, ""), "System");
    settings.PressKey("Left");
    EXPECT_EQ(g.choice.Selected(), g.choice.Count() - 1);

    const int french = g.IndexOf("Français");
    ASSERT_GT(french, 0);
    for (int i = 0; i < g.choice.Count() && g.choice.Selected() != french; ++i) settings.PressKey("Right");
    ASSERT_EQ(g.choice.Selected(), french);
    g.Settle();
    EXPECT_EQ(g.clock.store.GetString(LanguageChoice::kKey, ""), MySystemLanguageNames::Name(MySystemLanguage::French));
    EXPECT_EQ(g.texts.currentLanguage, MySystemLanguage::French);
    EXPECT_EQ(g.Showing("Language"), 0);
    EXPECT_GT(g.Showing("Langue"), 0);
    EXPECT_EQ(settings.languageValue->GetText(), "Français");

    // Back to "System": its entry reads in the language it brings back (English here).
    settings.PressKey("Return");
    for (int i = 0; i < g.choice.Count() && g.choice.Selected() != 0; ++i) settings.PressKey("Right");
    g.Settle();
    EXPECT_EQ(g.clock.store.GetString(LanguageChoice::kKey, ""), "System");
    EXPECT_GT(g.Showing("Language"), 0);
    EXPECT_EQ(settings.languageValue->GetText(), "System");
}

}  // namespace
}  // namespace tolvar
