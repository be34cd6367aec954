/*
 * Assembles the running game on one engine: layout, table, menu screens, audio, records and
 * navigation, joined by references and raw pointers. The constructor makes the parts in dependency
 * order, then fills in the links that could not exist earlier, above all the navigator's, through
 * which screen changes go. Advert and rating parts are added only when outside services are
 * supplied. Afterwards, keys, back and wheel are routed to whatever lies on top, and two list
 * builders name the pictures a deal needs.
 */
#include "app/GameAssembly.h"

#include <algorithm>
#include <vector>

#include "app/screens/AchievementsScreen.h"
#include "app/screens/AdOverlay.h"
#include "app/screens/InviteToRatePanel.h"
#include "app/screens/MainMenuScreen.h"
#include "app/screens/RulesScreen.h"
#include "app/screens/SettingsScreen.h"
#include "app/screens/StatisticsScreen.h"
#include "app/screens/TableScreen.h"
#include "services/ADManager.h"
#include "services/Ad.h"
#include "services/RatingLinks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeQuery.h"
#include "engine/ui/UiSystem.h"
#include "round/RoundController.h"
#include "shell/AudioManager.h"
#include "shell/ButtonEvent.h"
#include "shell/GameStart.h"
#include "rules/CardInfo.h"
#include "table/Card.h"
#include "table/CardInteraction.h"

#ifndef TOLVAR_PRIVACY_URL
// Applies only when the build does not define its own address.
#define TOLVAR_PRIVACY_URL "https://tolvar.example.org/privacy"
#endif

namespace tolvar {

const char* const GameAssembly::kPrivacyUrl = TOLVAR_PRIVACY_URL;

namespace {

// Audio has to exist before the layout, which takes its address, so only the clip player is set
// here; the game node and round controller are filled in by the constructor body.
AudioManager& BuildAudio(Engine& engine, TweenEngine& tweens, ClipPlayer* clips) {
    AudioManager& audio = engine.Root().CreateChild("Audio").AddComponent<AudioManager>(tweens);
    audio.source = clips;
    return audio;
}

// Build() runs at once, while the assembly's members are still being initialised, so the context
// and everything it refers to must be complete before the first screen is made.
template <class S>
S& BuildScreen(Engine& engine, const char* name, ScreenContext& context) {
    S& screen = engine.Root().CreateChild(name).AddComponent<S>(context);
    screen.Build();
    return screen;
}

}  // namespace

// Exact, case-sensitive match against the list of names.
bool GameAssembly::IsScreenName(std::string_view name) {
    return std::find(std::begin(kScreenNames), std::end(kScreenNames), name) != std::end(kScreenNames);
}

// C++ initialises members in the order they are declared, whatever the order of this list, so the
// declarations must keep each part ahead of those that use it: the kit takes the interface system
// and loader, the table takes the kit and navigator, and the screens take the context.
GameAssembly::GameAssembly(const GameParts& parts)
    : engine(parts.engine),
      ui(parts.engine.Root().AddComponent<UiSystem>()),
      audio(BuildAudio(parts.engine, parts.tweens, parts.clips)),
      staAndAch(parts.store),
      records(parts.services, staAndAch),
      layout(parts.engine, parts.tweens, parts.store, parts.values, &records, &audio),
      loader(parts.tweens, parts.describe),
      kit(ui, loader, parts.texts),
      navigator(layout.screen->AddComponent<ButtonEvent>()),
      table(layout.screen->AddComponent<TableScreen>(layout, kit, navigator)),
      context{kit, layout, staAndAch, navigator, parts.languageChoice},
      mainMenu(BuildScreen<MainMenuScreen>(parts.engine, "MainMenu", context)),
      statistics(BuildScreen<StatisticsScreen>(parts.engine, "StatisticsMenu", context)),
      achievements(BuildScreen<AchievementsScreen>(parts.engine, "AchievmentMenu", context)),
      rules(BuildScreen<RulesScreen>(parts.engine, "RulesMenu", context)) {
    // Records were created before the layout, which takes their address, so the round, card
    // information and settings can only be tied in now.
    records.Bind(*layout.round, layout.cardInfo, layout.setting);
    records.texts = &parts.texts;
    audio.Gp = layout.game;
    audio.round_ctrl = layout.round;

    // The undo button and the two confirm windows are read from the table further down, so the
    // table has to be built first.
    table.Build();
    // The undo button plays its own sound, after the undo has started moving the cards.
    if (table.undoButton != nullptr) table.undoButton->Clicked().Add([this] { audio.OnUndoPlay(); });

    CardInteraction& cards = layout.cardInteraction();
    navigator.gameProcessing = layout.gameProcessing;
    navigator.Game = layout.game;
    navigator.Cards = cards.Cards;
    navigator.GameOver = layout.GameOver;
    navigator.EscapeConfirmWindow = table.escapeConfirmWindow;
    navigator.RestartConfirmWindow = table.restartConfirmWindow;
    navigator.mainMenu = &mainMenu;
    navigator.statistics = &statistics;
    navigator.achievements = &achievements;
    navigator.rules = &rules;
    // Made here rather than in the initialiser list, and kept as a pointer.
    settings = &BuildScreen<SettingsScreen>(parts.engine, "SettingMenu", context);
    navigator.SettingMenu = settings;
    navigator.card_interaction = &cards;
    navigator.rController = layout.round;
    navigator.saveAndRead = layout.saveAndRead;
    navigator.home = parts.home;
    navigator.quit = parts.quit;
    navigator.urlOpener = parts.urlOpener;
    navigator.privacyUrl = kPrivacyUrl;
    navigator.gameStart = layout.gameStart;

    // The menus' buttons click as the table's do. The sound player only reaches the table's, and
    // its sounds wait for the round, which is paused under a menu: the clip plays at once.
    ClipPlayer* clips = parts.clips;
    for (const Component* screen : {static_cast<const Component*>(&mainMenu), static_cast<const Component*>(&statistics),
                                    static_cast<const Component*>(&achievements)}) {
        // Buttons are gathered once, so one added to these screens later would get no click sound
        // from here.
        for (Button* button : CollectComponents<Button>(screen->GetNode())) {
            // The clip name is read at each press, so a later change to it takes effect; the
            // player's pointer is copied now and must outlive the buttons.
            button->Clicked().Add([this, clips] {
                if (clips != nullptr && !audio.clickAudio.empty()) clips->Play(audio.clickAudio);
            });
        }
    }

    // Comes before the scan and the reordering, so that nodes and components made for adverts and
    // rating are already in the tree for both.
    if (parts.outside != nullptr) BuildOutsideServices(parts);
    loader.AttachTo(engine);
    loader.Scan(engine.Root());
    PutUiFirst();
}

// A destructor's body runs before its members are destroyed, so the loader is detached while it
// and the parts around it are still whole.
GameAssembly::~GameAssembly() { loader.Detach(); }

// Requires parts.outside to be non-null, which the constructor checks. The manager comes before
// the advert component, which holds to it, and that component before the records and navigator are
// given access to it.
void GameAssembly::BuildOutsideServices(const GameParts& parts) {
    const OutsideServices& outside = *parts.outside;
    ratePanel = &layout.inviteToRatePanel->AddComponent<InviteToRatePanel>(
        kit, parts.tweens, parts.services, outside.review, outside.urls, RatingLinks::OfBuild());
    ratePanel->Build();
    // The advert manager starts the bridge when the screen set loads; the pacing lives with the table.
    adManager = &engine.Root().CreateChild("ADManager").AddComponent<ADManager>(outside.ads, outside.uiThread,
                                                                                 outside.mainThread, parts.store);
    // The table has no bottom bar to lift: it shows itself above the banner instead.
    std::function<void()> makeRoom;
    // Without test adverts the callback stays empty and the table's inset is left alone. With
    // them, the inset is the banner's height as a share of the reference height, not a pixel
    // count.
    if (outside.testAdverts != nullptr) {
        makeRoom = [this] { table.SetBottomInset(AdOverlay::kBannerHeight / AdOverlay::kReferenceHeight); };
    }
    ad = &layout.game->AddComponent<Ad>(*adManager, nullptr, std::move(makeRoom));
    records.BindAdverts(ad);
    navigator.toggleBanner = [this](bool shown, bool pace) { ad->toggleBanner(shown, pace); };
    if (outside.testAdverts != nullptr) {
        adOverlay = &engine.Root().CreateChild("TestAdverts").AddComponent<AdOverlay>(kit, *outside.testAdverts);
        adOverlay->Build();
    }
}

// Lists the pictures already placed on the table's screen, then the deck's, then the gold shadow.
// Repeats are not removed, so a path may occur twice.
std::vector<std::string> GameAssembly::DealArt() const {
    std::vector<std::string> paths;
    loader.ForEachImage(*layout.screen, [&paths](const SpriteImage& image) {
        if (!image.Empty()) paths.push_back(image.texture);
    });
    const std::vector<std::string> deck = DeckArt(layout.setting.Deck.TempData());
    paths.insert(paths.end(), deck.begin(), deck.end());
    // Last: the gold shadow first shows when the human's hand flashes, seconds after the deal,
    // and decoding it then would cost that frame (and the idle turn) its decode.
    paths.emplace_back("TolvarNewUI/figure/GamingPage/Gold");
    return paths;
}

std::vector<std::string> GameAssembly::DeckArt(int deck) {
    // The table's bars and buttons, which SDL draws from the whole pictures.
    std::vector<std::string> paths{"TolvarNewUI/ui/NameBar_Neutral", "TolvarNewUI/figure/GamingPage/BtnGlow",
                                   "TolvarNewUI/ui/Button", "TolvarNewUI/ui/Panel", "newCard/0_back",
                                   "newCard/0_shadow"};
    const int lowest = CardInfo::DeckLowestRank(deck);
    // Cards per pack divided by the four suits gives the ranks. For example, 104 cards in two
    // packs make 13 ranks; with a lowest rank of 2 the loop runs from 14 down to 2 and adds 52
    // faces, each once however many packs there are. The pack count must not be zero.
    const int ranks = CardInfo::DeckCardCount(deck) / CardInfo::DeckPackCount(deck) / 4;
    for (int rank = lowest + ranks - 1; rank >= lowest; --rank) {
        for (const CardSuit suit : {CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond}) {
            paths.push_back(Card::FacePath(suit, rank));
        }
    }
    return paths;
}

// For the table or an empty name nothing is stored, so any earlier afterStart stays as it was.
void GameAssembly::StartOn(std::string_view screen) {
    if (screen == "table" || screen.empty()) return;
    // The callback runs after this call has returned, when the caller's view may no longer point
    // at live text, so it keeps its own copy.
    const std::string name(screen);
    navigator.afterStart = [this, name] {
        if (name == "settings") {
            if (navigator.SettingMenu == nullptr) Log::Warning("no settings screen yet: the main menu instead");
            if (navigator.SettingMenu != nullptr) {
                navigator.ToSetting();
                return;
            }
        }
        // The main menu is opened first and the named screen from it. An unknown name, or settings
        // without a screen, therefore ends on the main menu.
        navigator.ToMainMenu();
        if (name == "statistics") navigator.ToStatistics();
        if (name == "achievements") navigator.ToAchievements();
        if (name == "rules") navigator.ToRules();
    };
}

// The first layer found showing gives the final answer: if it returns false, the key is not
// offered to the layers below. Only the table learns whether ctrl was held.
bool GameAssembly::PressKey(std::string_view keyName, bool ctrl) {
    // What lies over everything takes the keys first: a test advert, then the rating panel.
    if (adOverlay != nullptr && adOverlay->InterstitialShowing()) return adOverlay->PressKey(keyName);
    if (ratePanel != nullptr && ratePanel->GetNode().ActiveSelf()) return ratePanel->PressKey(keyName);
    if (Screen* showing = navigator.ShowingScreen()) return showing->PressKey(keyName);
    return table.PressKey(keyName, ctrl);
}

// Follows the same order as PressKey: an advert is closed, the rating panel is cancelled, and
// anything else is left to the navigator.
void GameAssembly::BackKey() {
    if (adOverlay != nullptr && adOverlay->InterstitialShowing()) {
        adOverlay->Close();
    } else if (ratePanel != nullptr && ratePanel->GetNode().ActiveSelf()) {
        ratePanel->OnBtnCancelClick();
    } else {
        navigator.BackKey();
    }
}

// With no menu screen showing, the wheel does nothing.
void GameAssembly::Wheel(float notches) {
    if (Screen* showing = navigator.ShowingScreen()) showing->Wheel(notches);
}

// Moves the interface system to the front and keeps the others in their relative order: A, ui, B
// becomes ui, A, B. It works from the order at the time of the call, hence its place at the end of
// the constructor.
void GameAssembly::PutUiFirst() {
    std::vector<Component*> order{&ui};
    for (const Component* c : engine.UpdateOrder()) {
        if (c != &ui) order.push_back(const_cast<Component*>(c));
    }
    engine.SetUpdateOrder(order);
}

}  // namespace tolvar
