#pragma once
// Short card literals and a ready rules engine over an in-memory preference store.

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "support/CardLiterals.h"
#include "rules/CardInfo.h"
#include "support/DrawCardAnimationRecorder.h"
#include "rules/Setting.h"

namespace tolvar {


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
