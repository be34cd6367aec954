#include "round/SaveAndRead.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "round/RoundController.h"
#include "round/RoundScene.h"
#include "round/SaveDataFormat.h"
#include "rules/CardInfo.h"

namespace tolvar {

SaveAndRead* SaveAndRead::instance_ = nullptr;

SaveAndRead::SaveAndRead(CardInfo& cards, RoundController& round, RoundScene& table, PreferenceStore& store)
    : Component(FrameSteps::None), card_Crtrl(cards), r_Controller(round), card_Interaction(table), store_(store) {}

SaveAndRead::~SaveAndRead() {
    if (instance_ == this) instance_ = nullptr;
}

void SaveAndRead::OnCreate() {
    if (instance_ == nullptr) {
        instance_ = this;
    } else {
        Log::Warning("[SaveAndRead] OnCreate: a keeper is live already; this one saves nothing");
    }
}

void SaveAndRead::Start() {
    beginning_flag = store_.GetInt(kBeginningFlagKey, 0) == 1;
    if (!IsInstance()) return;
    card_Interaction.DestroyCards();
    card_Interaction.CreateDrawpile();
    LoadData(kFileName);
    loaded_ = true;
}

// ---- The file ----------------------------------------------------------------------------------

bool SaveAndRead::HasGameData(std::string_view fileName) const {
    return folder_.has_value() && folder_->Exists(fileName);
}

bool SaveAndRead::LoadData(std::string_view fileName) {
    if (!IsInstance() || !HasGameData(fileName)) return false;
    FileReadResult file = folder_->Read(fileName, kMaxFileBytes);
    if (!file.Ok()) {
        // Missing between the check and the read: nothing to keep. Anything else is set aside.
        if (file.status != FileStatus::Missing) MoveAside(fileName, file.error);
        return false;
    }
    std::string error;
    std::optional<SaveData> read = SaveDataFormat::TryRead(file.bytes, &error);
    if (!read) {
        MoveAside(fileName, error);
        return false;
    }
    for (std::size_t i = 0; i < read->retractStack.size(); ++i) {
        if (std::optional<std::string> why = CheckSnapshot(read->retractStack[i])) {
            MoveAside(fileName, "retractStack[" + std::to_string(i) + "]: " + *why);
            return false;
        }
    }
    saveData_ = std::move(*read);
    // Read(): the controller takes the stack read.
    r_Controller.retractStack = std::move(saveData_.retractStack);
    saveData_.retractStack.clear();
    return true;
}

bool SaveAndRead::WriteData(std::string_view fileName) {
    store_.SetInt(kBeginningFlagKey, beginning_flag ? 1 : 0);
    if (!IsInstance() || !folder_.has_value()) return false;
    // Write(): the file's root takes the controller's stack for the length of the write.
    std::swap(saveData_.retractStack, r_Controller.retractStack);
    bool written = false;
    try {
        const std::vector<std::uint8_t> bytes = SaveDataFormat::Write(saveData_);
        written = folder_->WriteAtomically(fileName, bytes);
    } catch (const std::exception& e) {
        // A record out of range, or no memory: the previous file stays as it was.
        Log::Error(std::string("[SaveAndRead] WriteData: ") + e.what());
    }
    std::swap(saveData_.retractStack, r_Controller.retractStack);
    return written;
}

void SaveAndRead::RemoveData(std::string_view fileName) {
    if (!IsInstance() || !folder_.has_value()) return;
    if (folder_->Exists(fileName)) folder_->Remove(fileName);
}

void SaveAndRead::MoveAside(std::string_view fileName, std::string_view why) {
    const std::string aside = std::string(fileName) + std::string(kDamagedSuffix);
    Log::Error("[SaveAndRead] LoadData: " + std::string(fileName) + " cannot be read (" + std::string(why) +
               "); kept as " + aside + ", a new game starts");
    if (!folder_->MoveAside(fileName, aside)) {
        // Could not keep it: at least do not read it again at every start.
        folder_->Remove(fileName);
    }
}

// ---- Leaving and coming back -------------------------------------------------------------------

void SaveAndRead::OnAppBackground() {
    if (!IsInstance()) return;
    if (r_Controller.retractStack.empty()) {
        // A new game is being dealt (its stack starts when the deal ends). A file still here is
        // the game before, ended or abandoned by a restart: kept, it would come back at the next
        // start. Before the file was read the empty stack means nothing, so it stays then.
        if (loaded_) RemoveData(kFileName);
        return;
    }
    // A game paused behind a menu is saved in its playing state, so a relaunch goes on playing.
    // The live game stays paused: left running behind the menu with its animations frozen, the
    // computer seats would play on unseen and the menu's resume would then rewind the state.
    const RoundStatus live = r_Controller.RoundState;
    if (live == RoundStatus::idle) r_Controller.RoundState = r_Controller.lastRoundStatus;
    r_Controller.SaveGameData();
    r_Controller.RoundState = live;
    WriteData(kFileName);
}

void SaveAndRead::OnAppReturn() {
    if (!IsInstance() || r_Controller.retractStack.size() < 2) return;
    r_Controller.SavingPop();
    WriteData(kFileName);
}

// ---- Checking a snapshot read from the file ------------------------------------------------------

std::optional<std::string> SaveAndRead::CheckSnapshot(const GameData& g) {
    // Seats valid and distinct.
    std::array<bool, RoundController::kSeatCount> seated{};
    for (const Seat seat : g.player_gaming) {
        const auto s = static_cast<std::size_t>(seat);
        if (s >= seated.size()) return "player_gaming holds a seat that is not at the table";
        if (seated[s]) return "player_gaming holds a seat twice";
        seated[s] = true;
    }
    if (g.desk_def.size() != g.desk_atk.size()) return "desk_def is not as long as desk_atk";

    // Each card at most once across every list, per pack; only the defence row has empty slots.
    std::array<bool, 2 * 4 * 15> seen{};
    const auto cardsOnce = [&seen](const std::vector<Card_I>& list, bool emptyAllowed) -> bool {
        for (const Card_I& c : list) {
            if (c.card_number == 0) {
                if (!emptyAllowed) return false;
                continue;
            }
            const auto suit = static_cast<int>(c.card_suit);
            if (c.card_number < 2 || c.card_number > 14 || suit < 0 || suit > 3 || c.deck_number < 0 ||
                c.deck_number > 1) {
                return false;
            }
            const auto index = static_cast<std::size_t>((c.deck_number * 4 + suit) * 15 + c.card_number);
            if (seen[index]) return false;
            seen[index] = true;
        }
        return true;
    };
    const std::array<std::pair<const std::vector<Card_I>*, const char*>, 10> lists{{
        {&g.player, "player"},
        {&g.npc_1, "npc_1"},
        {&g.npc_2, "npc_2"},
        {&g.npc_3, "npc_3"},
        {&g.npc_4, "npc_4"},
        {&g.npc_5, "npc_5"},
        {&g.drawPile, "drawPile"},
        {&g.discardPile, "discardPile"},
        {&g.desk_atk, "desk_atk"},
        {&g.desk_def, "desk_def"},
    }};
    for (const auto& [list, name] : lists) {
        if (!cardsOnce(*list, list == &g.desk_def)) return std::string(name) + " repeats a card or holds no card";
    }

    // The turn: held by seats in the game, or by none during a deal. A finished game (one seat
    // left) is never resumed, so its turn is not checked.
    if (g.player_gaming.size() >= 2) {
        const auto valid = [&seated](Seat seat) {
            const auto s = static_cast<std::size_t>(seat);
            return seat == Seat::none || (s < seated.size() && seated[s]);
        };
        if (!valid(g.attacker) || !valid(g.defender)) return "the attacker or defender is not in the game";
    }
    return std::nullopt;
}

}  // namespace tolvar
