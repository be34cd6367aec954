#pragma once
// The saved-game keeper: writes the round controller's undo stack to the file "GameData" in the
// data folder whenever the app goes to the background, and reads it back at start-up, so a game
// survives leaving the app. It also keeps beginning_flag (the game in progress has no move that
// could be undone) and stores it in the preference store at every write.
//
// A crash loses at most one move: every snapshot pushed (before each move of the human, at the
// opening of a game) and every undo is saved too, on a worker thread (SaveDataWriter) with a copy
// of the stack, at the end of the frame that changed it. Going to the background, removing the
// file and quitting wait for that worker, so the file never lags or outlives what they did. We
// rejected writing in the frame: encoding a long game takes about 2 ms, and the fsync after it
// can take tens of milliseconds on a slow disk.
//
// What the player must hear about, the keeper keeps as a status (Notice): a saved game that
// could not be read and was set aside, a data folder that cannot be written, a full disk. Play
// goes on in each case with what could be read.
//
// Start-up order: this component sits on the always-active screen node, so its start step runs a
// frame before the round controller's (which becomes active with the table, after GameStart's
// resume); the controller then restores the newest snapshot of the stack handed to it here.
//
// The file is untrusted input. The codec rejects malformed graphs and values out of range;
// CheckSnapshot (SaveDataCheck) rejects snapshots that are well-formed but could not come from a
// game dealt under the current options (a card missing or twice, a seat twice, an attack row past
// the limit, a turn nobody can play). A file that fails either is moved aside to
// "<name>.damaged" (replacing an older one), logged and told, and a new game starts: the next
// write would otherwise destroy the only copy of the player's game. We rejected trying to
// salvage the valid snapshots of a partly bad stack: the newest one is the game the player
// expects, and undo over a gap would be worse than a fresh deal.
//
// Single instance: the first keeper created is Instance; a later one (a second screen set in the
// same process, as tests build) stays inert — it keeps its flag but touches no file and ignores
// the background notices — rather than destroying itself, which would leave its controller's
// reference dangling.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/io/DataFolder.h"
#include "round/GameData.h"
#include "round/SaveData.h"
#include "round/SaveDataCheck.h"
#include "round/SaveDataWriter.h"

namespace tolvar {

class CardInfo;
class PreferenceStore;
class RoundController;
class RoundScene;

class SaveAndRead final : public Component {
public:
    // What the player should be told, once each (see TakeNotice).
    enum class Notice {
        None,
        GameSetAside,  // the saved game could not be read; it was kept aside and a new game dealt
        CannotSave,    // the data folder cannot be written: nothing is saved this session
        DiskFull,      // the disk is full: the game could not be saved
        PreferencesInMemory,  // the preference store cannot be written: settings last this session
    };

    static constexpr std::string_view kFileName = "GameData";
    static constexpr std::string_view kDamagedSuffix = ".damaged";
    static constexpr std::string_view kBeginningFlagKey = "beginning_flag";
    // A 200-snapshot stack of a 104-card game is about 1 MiB; anything far beyond is not ours.
    static constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;

    SaveAndRead(CardInfo& cards, RoundController& round, RoundScene& table, PreferenceStore& store);
    ~SaveAndRead() override;

    // The live keeper, or null.
    static SaveAndRead* Instance() { return instance_; }

    // Where the file lives; without a folder nothing is read or written (the flag is still
    // stored). Set before the first frame.
    void SetDataFolder(std::optional<DataFolder> folder) {
        writer_.Wait();
        folder_ = std::move(folder);
    }
    const std::optional<DataFolder>& GetDataFolder() const { return folder_; }

    // Does the file exist in the data folder.
    bool HasGameData(std::string_view fileName) const;
    // When the file exists: reads it and hands its stack to the controller. A file that cannot
    // be read, or holds an impossible snapshot, is moved aside and the controller keeps its own
    // stack. True when a stack was handed over.
    bool LoadData(std::string_view fileName);
    // Stores beginning_flag, then writes the controller's stack atomically (an old file stays
    // whole if the write fails), once the worker's writes are done. False, and logged, when the
    // file could not be written.
    bool WriteData(std::string_view fileName);
    // Saves the stack as it is now, on the worker, at the end of this frame's update (the round
    // calls it at every snapshot it pushes and at every undo).
    void SaveSoon() { saveSoon_ = true; }
    // Blocks until what was asked for (SaveSoon included) is written.
    void WaitForWrites();
    // Deletes the file when it exists (a write still waiting is dropped first).
    void RemoveData(std::string_view fileName);

    // Null when the snapshot could come from a game dealt under these options; otherwise what
    // is wrong with it.
    static std::optional<std::string> CheckSnapshot(const GameData& snapshot, const SaveDataLimits& limits);

    // The most pressing notice not taken yet, None when there is none. Each kind is given once
    // per session; a write that succeeds again re-arms the two write notices.
    Notice TakeNotice();
    // A write of the saved game failed (or the folder is unusable) for this reason.
    void ReportWriteFault(WriteFault fault);
    // The preference store fell back to memory for this reason.
    void ReportStoreFault(WriteFault fault);
    // The last worker write's duration, for the log and the benchmarks.
    std::chrono::microseconds LastWriteTime() const { return lastWriteTime_; }

    bool beginning_flag = false;

    CardInfo& card_Crtrl;
    RoundController& r_Controller;
    RoundScene& card_Interaction;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnAppBackground() override;
    void OnAppReturn() override;

private:
    bool IsInstance() const { return instance_ == this; }
    void MoveAside(std::string_view fileName, std::string_view why);
    void Raise(Notice notice);
    void NoteWrite(bool ok, WriteFault fault);
    void PostSave();
    void StoreBeginningFlag();

    static SaveAndRead* instance_;

    PreferenceStore& store_;
    bool loaded_ = false;  // Start has read the file (or found none)
    std::optional<DataFolder> folder_;
    // The file's root object between writes. Its stack is swapped with the controller's for the
    // length of a write rather than copied: a long game's stack is large and the background
    // notice leaves little time.
    SaveData saveData_;
    bool saveSoon_ = false;
    int storedBeginningFlag_ = -1;  // what the store holds from us; -1: not written yet
    SaveDataWriter writer_;
    std::chrono::microseconds lastWriteTime_{0};
    // Notices raised and not taken; given: raised once this session (until a write succeeds).
    bool pending_[5] = {};
    bool given_[5] = {};
};

}  // namespace tolvar
