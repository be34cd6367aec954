#include "round/SaveAndRead.h"

#include <unistd.h>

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
    : Component(FrameSteps::Update), card_Crtrl(cards), r_Controller(round), card_Interaction(table), store_(store) {}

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
    if (folder_.has_value()) {
        folder_->RemoveStaleTemporaryFiles();
        // Found now rather than at the first move: the player learns at once that nothing is kept.
        if (::access(folder_->Root().c_str(), W_OK) != 0) {
            Log::Error("[SaveAndRead] Start: the data folder '" + folder_->Root().string() +
                       "' cannot be written; nothing will be saved");
            Raise(Notice::CannotSave);
        }
    }
    LoadData(kFileName);
    loaded_ = true;
}

void SaveAndRead::Update() {
    if (std::optional<SaveDataWriteOutcome> done = writer_.TakeOutcome()) {
        lastWriteTime_ = done->took;
        NoteWrite(done->ok, done->fault);
    }
    if (saveSoon_) PostSave();
}

void SaveAndRead::PostSave() {
    saveSoon_ = false;
    if (!IsInstance() || !folder_.has_value() || r_Controller.retractStack.empty()) return;
    // The store's write is durable at once (an fsync in the frame): only a change is written.
    if (storedBeginningFlag_ != static_cast<int>(beginning_flag)) StoreBeginningFlag();
    // A copy for the worker: the stack goes on changing while the file is written.
    SaveData copy;
    copy.retractStack = r_Controller.retractStack;
    writer_.Post(*folder_, std::string(kFileName), std::move(copy));
}

void SaveAndRead::WaitForWrites() {
    if (saveSoon_) PostSave();
    writer_.Wait();
    if (std::optional<SaveDataWriteOutcome> done = writer_.TakeOutcome()) {
        lastWriteTime_ = done->took;
        NoteWrite(done->ok, done->fault);
    }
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
    const SaveDataLimits limits = SaveDataLimits::FromSetting(card_Crtrl.setting);
    for (std::size_t i = 0; i < read->retractStack.size(); ++i) {
        if (std::optional<std::string> why = CheckSnapshot(read->retractStack[i], limits)) {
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

void SaveAndRead::StoreBeginningFlag() {
    storedBeginningFlag_ = beginning_flag ? 1 : 0;
    store_.SetInt(kBeginningFlagKey, storedBeginningFlag_);
}

bool SaveAndRead::WriteData(std::string_view fileName) {
    StoreBeginningFlag();
    if (!IsInstance() || !folder_.has_value()) return false;
    // This write holds the newest stack: one still waiting is older, and one under way must not
    // land after it.
    saveSoon_ = false;
    writer_.Cancel();
    WaitForWrites();
    // Write(): the file's root takes the controller's stack for the length of the write.
    std::swap(saveData_.retractStack, r_Controller.retractStack);
    const SaveDataWriteOutcome outcome = writer_.WriteNow(*folder_, std::string(fileName), saveData_);
    std::swap(saveData_.retractStack, r_Controller.retractStack);
    NoteWrite(outcome.ok, outcome.fault);
    return outcome.ok;
}

void SaveAndRead::RemoveData(std::string_view fileName) {
    if (!IsInstance() || !folder_.has_value()) return;
    // A write waiting or under way would bring the file back after its removal.
    saveSoon_ = false;
    writer_.Cancel();
    WaitForWrites();
    if (folder_->Exists(fileName)) folder_->Remove(fileName);
}

// ---- What the player is told -------------------------------------------------------------------

void SaveAndRead::Raise(Notice notice) {
    const auto i = static_cast<std::size_t>(notice);
    if (given_[i]) return;
    given_[i] = true;
    pending_[i] = true;
}

void SaveAndRead::NoteWrite(bool ok, WriteFault fault) {
    if (ok) {
        // Saving works again (space freed, permissions mended): a later failure is news.
        given_[static_cast<std::size_t>(Notice::CannotSave)] = false;
        given_[static_cast<std::size_t>(Notice::DiskFull)] = false;
        return;
    }
    ReportWriteFault(fault);
}

void SaveAndRead::ReportWriteFault(WriteFault fault) {
    switch (fault) {
        case WriteFault::None: break;
        case WriteFault::NoSpace: Raise(Notice::DiskFull); break;
        // Another kind of failure still means the game is not being kept.
        default: Raise(Notice::CannotSave); break;
    }
}

void SaveAndRead::ReportStoreFault(WriteFault fault) {
    switch (fault) {
        case WriteFault::None: break;
        case WriteFault::NoSpace: Raise(Notice::DiskFull); break;
        // A folder that cannot be written keeps neither: one notice says it.
        case WriteFault::NoAccess: Raise(Notice::CannotSave); break;
        default: Raise(Notice::PreferencesInMemory); break;
    }
}

SaveAndRead::Notice SaveAndRead::TakeNotice() {
    for (const Notice n : {Notice::GameSetAside, Notice::DiskFull, Notice::CannotSave, Notice::PreferencesInMemory}) {
        bool& pending = pending_[static_cast<std::size_t>(n)];
        if (pending) {
            pending = false;
            return n;
        }
    }
    return Notice::None;
}

void SaveAndRead::MoveAside(std::string_view fileName, std::string_view why) {
    const std::string aside = std::string(fileName) + std::string(kDamagedSuffix);
    Log::Error("[SaveAndRead] LoadData: " + std::string(fileName) + " cannot be read (" + std::string(why) +
               "); kept as " + aside + ", a new game starts");
    Raise(Notice::GameSetAside);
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

std::optional<std::string> SaveAndRead::CheckSnapshot(const GameData& g, const SaveDataLimits& limits) {
    return SaveDataCheck::Check(g, limits);
}

}  // namespace tolvar
