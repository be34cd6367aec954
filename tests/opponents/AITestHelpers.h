#pragma once
// Card literals and a ready opponent over a rules engine and a plain round view, for positions
// built by hand.

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "support/CardLiterals.h"
#include "opponents/AI.h"
#include "support/PlainRoundView.h"
#include "rules/CardInfo.h"
#include "rules/Setting.h"

namespace tolvar {


// Default options (36 cards, level 0, MaximumOfAtk on), hearts as trump, four seats, a draw
// pile of a few cards: a position in phase A1/D1 until a test changes it.
struct AIFixture {
    MemoryPreferenceStore store;
    Setting setting{store};
    CardInfo info{setting};
    PlainRoundView round;
    AI ai{info, round, setting};

    AIFixture() {
        setting.Start();
        info.GetSetting();
        info.trumpSuit = CardSuit::Heart;
        Seats(4);
        Pile(4);
    }

    void Options(std::initializer_list<std::pair<SettingOption*, int>> values) {
        for (const auto& [option, value] : values) option->Apply(value);
        info.GetSetting();
    }

    // Seats 0 .. n-1 in the game.
    void Seats(int n) {
        round.bout.Player_Gaming.clear();
        for (int i = 0; i < n; ++i) round.bout.Player_Gaming.push_back(static_cast<Seat>(i));
    }

    // n cards in the draw pile, all equal to bottom (only the pile's size and its bottom card
    // matter to the opponents), or an empty pile.
    void Pile(int n, Card_I bottom = {13, CardSuit::Spade, 0}) {
        info.DrawPile.clear();
        for (int i = 0; i < n; ++i) info.DrawPile.push_back(bottom);
    }

    void Hand(int seat, std::vector<Card_I> cards) { CardInfo::CardListCopy(*info.GetPlayer(seat), cards); }
    const std::vector<Card_I>& HandOf(int seat) { return *info.GetPlayer(seat); }

    // Attack cards and, parallel, their defence cards (missing ones unbeaten).
    void Table(std::vector<Card_I> atk, std::vector<Card_I> def = {}) {
        def.resize(atk.size(), kEmptySlot);
        CardInfo::CardListCopy(info.Desk_Atk, atk);
        CardInfo::CardListCopy(info.Desk_Def, def);
    }

    // Seat attacker attacks (AtkRound) against defender.
    void Attacking(int attacker, int defender) {
        round.state = RoundStatus::AtkRound;
        round.bout.Attacker = static_cast<Seat>(attacker);
        round.bout.Defender = static_cast<Seat>(defender);
    }

    // Seat defender answers (DefRound) the attack of the seat before it.
    void Defending(int attacker, int defender) {
        round.state = RoundStatus::DefRound;
        round.bout.Attacker = static_cast<Seat>(attacker);
        round.bout.Defender = static_cast<Seat>(defender);
    }

    // Transfers allowed this bout (the option and the round's flag).
    void Transfers() {
        Options({{&setting.Transfer, 1}, {&setting.FirstTurnTransfer, 1}});
        round.bout.transfer = true;
    }

    const AIDecision& Decide(int seat) {
        ai.AI_Judge(seat);
        return ai.LastDecision();
    }

    // The score of card of that kind in the last decision; fails the test when it was not scored.
    float ScoreOf(const Card_I& card, AIScoreKind kind = AIScoreKind::Attack) {
        const AIDecision::CardScore* entry = ai.LastDecision().Find(card, kind);
        if (entry == nullptr) {
            ADD_FAILURE() << card << " was not scored as " << AIDecision::KindName(kind);
            return -1000.0f;
        }
        return entry->score;
    }
};

}  // namespace tolvar
