#pragma once
// A round controller on the headless backend with a recording scene: every seat's cards in
// CardInfo over an in-memory preference store, the computer seats played by AI, and the human
// seat played through the human input path (CardDrag, the take/pass button, the transfer-or-defend
// buttons and the which-card choice) by a second AI deciding for seat 0.
//
// The scene completes every card move one frame after it starts (the tweening flag falls at the
// end of each frame in which it was raised), which is what the controller's waits rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "support/GameClock.h"
#include "opponents/AI.h"
#include "round/RoundController.h"
#include "round/RoundRecords.h"
#include "round/RoundScene.h"
#include "rules/CardInfo.h"
#include "rules/Setting.h"

namespace tolvar {

inline Card_I D(int rank, int pack = 0) { return {rank, CardSuit::Diamond, pack}; }
inline Card_I H(int rank, int pack = 0) { return {rank, CardSuit::Heart, pack}; }
inline Card_I S(int rank, int pack = 0) { return {rank, CardSuit::Spade, pack}; }
inline Card_I C(int rank, int pack = 0) { return {rank, CardSuit::Club, pack}; }

inline std::string CardText(const Card_I& c) {
    static const char* kSuits = "DHSCE";
    const int suit = static_cast<int>(c.card_suit);
    std::string s(1, suit >= 0 && suit <= 4 ? kSuits[suit] : '?');
    s += std::to_string(c.card_number);
    if (c.deck_number != 0) s += "/" + std::to_string(c.deck_number);
    return s;
}

// Records what the controller shows; the trace holds the moves in order.
class RecordingScene : public RoundScene {
public:
    bool tweening = false;
    bool gameOverVisible = false;
    std::string loserText;
    std::string gameOverImage;
    int cancels = 0;
    int turnNotices = 0;  // OnPlayerTurn
    int noticeStops = 0;  // StopSentAtkDefMsg
    int playerSorts = 0;  // AddPlayerSortCardsAnimation
    float timeScale = 1.0f;
    int ratePanels = 0;
    std::vector<std::string> notices;
    std::vector<Seat> winMarks;
    // Bubble text mode by seat (-1 none), as last shown.
    std::array<int, 6> bubble{-1, -1, -1, -1, -1, -1};
    std::vector<std::string> trace;
    std::function<Card_I()> cardDrag;
    std::function<void()> whichCardUpdate;

    bool Tweening() const override { return tweening; }
    void SetTweening(bool value) override { tweening = value; }
    void AddPlayAtkCardAnimation(const Card_I& c, Seat s) override { Move("atk", c, s); }
    void AddPlayDefCardAnimation(const Card_I& c, const Card_I& a, Seat s) override {
        Move("def", c, s);
        trace.back() += ">" + CardText(a);
    }
    void AddCancelPlayCardAnimation(const Card_I&) override { ++cancels; }
    void PlayerFeedBackCardsAnimation() override { Event("take0"); }
    void NpcFeedBackCardsAnimation(Seat s) override { Event("take" + std::to_string(static_cast<int>(s))); }
    void AddDisCardAnimation() override { Event("discard"); }
    void WinMarkAnimation(Seat s, bool) override { winMarks.push_back(s); }
    CardDrop CardDrag() override {
        CardDrop drop;
        if (cardDrag) drop.card = cardDrag();
        return drop;
    }
    void WhichCardToDefendUpdate() override {
        if (whichCardUpdate) whichCardUpdate();
    }
    void Appear_msg2(std::string_view key) override { notices.emplace_back(key); }
    void OnPlayerTurn() override { ++turnNotices; }
    void StopSentAtkDefMsg() override { ++noticeStops; }
    void AddPlayerSortCardsAnimation(bool, float) override { ++playerSorts; }
    void SetAnimationTimeScale(float scale) override { timeScale = scale; }
    void BubbleAppear(Seat s, int mode, float) override { bubble[static_cast<std::size_t>(s)] = mode; }
    void BubbleDisappearImmediately(Seat s) override { bubble[static_cast<std::size_t>(s)] = -1; }
    void SetGameOverVisible(bool v) override { gameOverVisible = v; }
    void ShowGameOverImage(std::string_view key) override { gameOverImage = key; }
    void SetLoserText(std::string_view text) override { loserText = text; }
    void ShowInviteRatePanel() override { ++ratePanels; }
    Vec3 hatTarget;
    bool hatGrows = false;
    void AnimateCrownhat(Vec3 target, bool grow, std::function<void()> onArrived) override {
        hatTarget = target;
        hatGrows = grow;
        if (onArrived) onArrived();
    }

private:
    void Move(const char* what, const Card_I& c, Seat s) {
        tweening = true;
        trace.push_back(std::string(what) + std::to_string(static_cast<int>(s)) + ":" + CardText(c));
    }
    void Event(std::string e) {
        tweening = true;
        trace.push_back(std::move(e));
    }
};

class CountingRecords : public RoundRecords {
public:
    int gameComplete = 0;
    int gameWin = 0;
    int starts = 0;
    void AddGameComplete() override { ++gameComplete; }
    void AddGameWin() override { ++gameWin; }
    void LogStartGame() override { ++starts; }
};

// How the scripted human drops a defending card.
enum class HumanDrop {
    OnTarget,  // onto the attack card it beats, or onto the transfer frame
    Tap,       // no target: the controller asks or opens the which-card choice
};

class RoundHarness {
public:
    GameClock clock;
    HeadlessBackend& backend = clock.backend;
    Setting setting{clock.store};
    CardInfo info{setting};
    RecordingScene scene;
    CountingRecords records;
    RoundController* round = nullptr;
    std::unique_ptr<AI> ai;
    std::unique_ptr<AI> humanAi;
    float& frameTime = clock.frameTime;

    // Set by a test to take the human's moves itself; otherwise the second AI plays seat 0.
    bool scriptedHuman = true;
    HumanDrop drop = HumanDrop::OnTarget;
    // Answer to the transfer-or-defend question: true transfers.
    bool answerTransfer = true;
    // Frames the human waits after the cards settle before acting.
    int humanDelayFrames = 0;

    explicit RoundHarness(std::uint64_t seed = 1) : clock(seed, 1.0f / 30.0f) {
        setting.Start();
        round = &backend.Root().CreateChild("Round").AddComponent<RoundController>(info, setting, scene, records);
        round->intervalTime = 0.2f;
        ai = std::make_unique<AI>(info, *round, setting);
        humanAi = std::make_unique<AI>(info, *round, setting);
        round->AI_system = ai.get();
        scene.cardDrag = [this] { return HumanCard(); };
        scene.whichCardUpdate = [this] { ChooseWhichCard(); };
    }

    void Options(std::initializer_list<std::pair<SettingOption*, int>> values) {
        for (const auto& [option, value] : values) option->Apply(value);
        info.GetSetting();
    }

    // One frame; the scene's card moves complete at its end.
    void Step() {
        clock.Step();
        scene.tweening = false;
        if (round->selectBtn_Activation && scriptedHuman) {
            if (answerTransfer) {
                round->Select_Transfer();
            } else {
                round->Select_Defend();
            }
        }
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Steps until cond holds after a frame; false after maxFrames.
    bool StepUntil(const std::function<bool()>& cond, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            if (cond()) return true;
        }
        return false;
    }
    bool GameOver() const { return round->RoundState == RoundStatus::idle && round->ifPlayerWin != -1; }
    bool InPlay() const {
        return round->RoundState == RoundStatus::AtkRound || round->RoundState == RoundStatus::DefRound;
    }
    // Deals and waits for the opening.
    void StartGame() {
        ASSERT_TRUE(StepUntil([this] { return round->RoundState == RoundStatus::AtkRound; }, 100));
    }

    // Every card of the deck exactly once across the ten lists (checked after every frame of
    // the whole-game tests, so a flat count table rather than a map).
    ::testing::AssertionResult CardsConserved() const {
        std::array<int, 15 * 5 * 2> seen{};
        int total = 0;
        auto count = [&](const Card_I& c) {
            const int index = (c.card_number * 5 + static_cast<int>(c.card_suit)) * 2 + c.deck_number;
            if (index >= 0 && index < static_cast<int>(seen.size())) ++seen[static_cast<std::size_t>(index)];
            ++total;
        };
        const std::vector<Card_I>* lists[] = {&info.Player,   &info.Npc_1,    &info.Npc_2,
                                              &info.Npc_3,    &info.Npc_4,    &info.Npc_5,
                                              &info.Desk_Atk, &info.DrawPile, &info.DiscardPile};
        for (const auto* list : lists) {
            for (const Card_I& c : *list) count(c);
        }
        for (const Card_I& c : info.Desk_Def) {
            if (c.card_number != 0) count(c);
        }
        const int expected = CardInfo::DeckCardCount(info.deck);
        if (total != expected) {
            return ::testing::AssertionFailure() << total << " cards on the lists, the deck has " << expected;
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] > 1) {
                return ::testing::AssertionFailure() << "card slot " << i << " appears " << seen[i] << " times";
            }
        }
        if (info.Desk_Atk.size() != info.Desk_Def.size()) return ::testing::AssertionFailure() << "rows differ";
        return ::testing::AssertionSuccess();
    }

    std::vector<Card_I>& Hand(int seat) { return *info.GetPlayer(seat); }

    // A hand-made position after a dealt opening: the seats, hands, table rows (rank 0 for an
    // unbeaten slot), draw pile and trump; every other list emptied. The human is left to the
    // test (scriptedHuman off, nothing offered).
    struct Position {
        std::vector<Seat> seats;
        Seat attacker = Seat::player;
        Seat defender = Seat::npc_1;
        RoundStatus state = RoundStatus::AtkRound;
        std::vector<std::vector<Card_I>> hands;
        std::vector<Card_I> atk;
        std::vector<Card_I> def;
        std::vector<Card_I> pile;
        CardSuit trump = CardSuit::Heart;
        bool firstRound = false;

        Position& Seats(std::vector<Seat> v) {
            seats = std::move(v);
            return *this;
        }
        Position& Turn(Seat a, Seat d, RoundStatus s = RoundStatus::AtkRound) {
            attacker = a;
            defender = d;
            state = s;
            return *this;
        }
        Position& Hands(std::vector<std::vector<Card_I>> v) {
            hands = std::move(v);
            return *this;
        }
        Position& Table(std::vector<Card_I> a, std::vector<Card_I> d = {}) {
            atk = std::move(a);
            def = std::move(d);
            return *this;
        }
        Position& Pile(std::vector<Card_I> v) {
            pile = std::move(v);
            return *this;
        }
        Position& Trump(CardSuit suit) {
            trump = suit;
            return *this;
        }
        Position& FirstRound(bool v = true) {
            firstRound = v;
            return *this;
        }
    };
    void SetPosition(const Position& p) {
        StartGame();
        scriptedHuman = false;
        RoundController& r = *round;
        r.Player_Gaming = p.seats;
        r.Attacker = p.attacker;
        r.Defender = p.defender;
        r.RoundState = p.state;
        r.firstRound = p.firstRound;
        r.take_flag = r.pass_flag = r.Combo = r.playCard_flag = false;
        r.passflag_count = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            Hand(static_cast<int>(i)).clear();
            if (i < p.hands.size()) CardInfo::CardListCopy(Hand(static_cast<int>(i)), p.hands[i]);
        }
        std::vector<Card_I> def = p.def;
        def.resize(p.atk.size(), kEmptySlot);
        CardInfo::CardListCopy(info.Desk_Atk, p.atk);
        CardInfo::CardListCopy(info.Desk_Def, def);
        CardInfo::CardListCopy(info.DrawPile, p.pile);
        info.DiscardPile.clear();
        info.trumpSuit = p.trump;
        scene.trace.clear();
        scene.bubble.fill(-1);
    }
    // The human offers this card on the next poll of CardDrag.
    void Offer(const Card_I& card) {
        pending_ = card;
        scene.cardDrag = [this] {
            const Card_I c = pending_;
            pending_ = kNoCard;
            return c;
        };
    }

private:
    int waited_ = 0;
    Card_I pending_ = kNoCard;

    Card_I HumanCard() {
        // A card answered through the question is still pending: the hand is not touched.
        if (!scriptedHuman || round->playCard_flag) return kNoCard;
        if (waited_ < humanDelayFrames) {
            ++waited_;
            return kNoCard;
        }
        waited_ = 0;
        RoundController& r = *round;
        Card_I card = humanAi->AI_Judge(Seat::player);
        if (r.RoundState == RoundStatus::AtkRound) {
            if (card.card_number == 0 && info.Desk_Atk.empty() && !info.Player.empty()) card = info.Player.front();
            if (card.card_number == 0) r.TakeAndPass();
            return card;
        }
        if (card.card_number == 0) {
            r.TakeAndPass();
            return kNoCard;
        }
        // The drop clears the three flags and the chosen target first.
        r.noTranfer = r.noDefend = r.noDefSelect = false;
        r.beDfendedCard = Card_I{};
        if (drop == HumanDrop::OnTarget) {
            if (info.TransferAccepted(r.bout, card)) {
                r.noDefend = true;
                r.noDefSelect = true;
            } else {
                for (std::size_t i = 0; i < info.Desk_Atk.size(); ++i) {
                    if (info.Desk_Def[i].card_number == 0 && info.DefJudge(card, info.Desk_Atk[i])) {
                        r.beDfendedCard = info.Desk_Atk[i];
                        r.noTranfer = true;
                        r.noDefSelect = true;
                        break;
                    }
                }
            }
        }
        return card;
    }

    void ChooseWhichCard() {
        if (!scriptedHuman) return;
        RoundController& r = *round;
        for (std::size_t i = 0; i < info.Desk_Atk.size(); ++i) {
            if (info.Desk_Def[i].card_number == 0 && info.DefJudge(r.playedCard, info.Desk_Atk[i])) {
                r.beDfendedCard = info.Desk_Atk[i];
                r.playCard_flag = true;
                r.RoundState = RoundStatus::DefRound;
                r.whichCardDef_Activation = false;
                return;
            }
        }
    }
};

}  // namespace tolvar
