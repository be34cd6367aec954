#pragma once
// Short card literals and a ready rules engine over an in-memory preference store.

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/io/PreferenceStore.h"
#include "rules/CardInfo.h"
#include "rules/DrawCardAnimationRecorder.h"
#include "rules/Setting.h"

namespace tolvar {

inline Card_I D(int rank, int pack = 0) { return {rank, CardSuit::Diamond, pack}; }
inline Card_I H(int rank, int pack = 0) { return {rank, CardSuit::Heart, pack}; }
inline Card_I S(int rank, int pack = 0) { return {rank, CardSuit::Spade, pack}; }
inline Card_I C(int rank, int pack = 0) { return {rank, CardSuit::Club, pack}; }

inline std::ostream& operator<<(std::ostream& os, const Card_I& c) {
    static const char* kSuits = "DHSCE";
    const int suit = static_cast<int>(c.card_suit);
    os << (suit >= 0 && suit <= 4 ? kSuits[suit] : '?') << c.card_number;
    if (c.deck_number != 0) os << "/" << c.deck_number;
    return os;
}

inline std::ostream& operator<<(std::ostream& os, Seat s) { return os << "seat" << static_cast<int>(s); }

inline std::ostream& operator<<(std::ostream& os, const DrawCardAnimationRecorder::Draw& d) {
    return os << d.card << " to " << d.seat;
}

// Setting started on an empty store, a CardInfo that reports draws to a recorder.
struct RulesFixture {
    MemoryPreferenceStore store;
    Setting setting{store};
    DrawCardAnimationRecorder draws;
    CardInfo info{setting, &draws};

    RulesFixture() {
        setting.Start();
        info.GetSetting();
    }

    // Applies options by key-less reference, then copies them into the engine.
    void Options(std::initializer_list<std::pair<SettingOption*, int>> values) {
        for (const auto& [option, value] : values) option->Apply(value);
        info.GetSetting();
    }

    // Lays a table: attack cards and, parallel, their defence cards (rank 0 for unbeaten).
    void Table(std::vector<Card_I> atk, std::vector<Card_I> def) {
        def.resize(atk.size(), kEmptySlot);
        CardInfo::CardListCopy(info.Desk_Atk, atk);
        CardInfo::CardListCopy(info.Desk_Def, def);
    }
};

}  // namespace tolvar
