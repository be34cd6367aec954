#pragma once
// Tells the player, through the platform's notice, what the saved-game keeper could not do: a
// saved game that could not be read (kept aside, a new game dealt), a data folder that cannot be
// written, a full disk. Each is said once (SaveAndRead::TakeNotice decides), and play goes on.
//
// The preference store's own failures reach the keeper through storeFault, polled each frame: a
// full disk is the same news as for the saved game; otherwise the settings last this session.

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/io/FileIo.h"
#include "round/SaveAndRead.h"

namespace tolvar {

class TextSource;
class Toast;

class SaveAndReadNotices final : public Component {
public:
    // The texts' keys (the English texts themselves, so a language without them still reads).
    static constexpr std::string_view kGameSetAsideKey = "The saved game could not be read; a new game was dealt.";
    static constexpr std::string_view kCannotSaveKey = "The data folder cannot be written; the game is not being saved.";
    static constexpr std::string_view kDiskFullKey = "The disk is full; the game could not be saved.";
    static constexpr std::string_view kPreferencesInMemoryKey =
        "The settings cannot be saved; changes last until the game is closed.";

    // texts may be null (the keys are shown).
    SaveAndReadNotices(SaveAndRead& keeper, Toast& toast, const TextSource* texts);

    // The preference store's fault (None while it writes to disk); may be empty.
    std::function<WriteFault()> storeFault;

    static std::string_view KeyOf(SaveAndRead::Notice notice);

protected:
    void Update() override;

private:
    SaveAndRead& keeper_;
    Toast& toast_;
    const TextSource* texts_;
    WriteFault lastStoreFault_ = WriteFault::None;
    double shownAt_ = -1.0;  // game time of the last notice shown; negative: none yet
};

}  // namespace tolvar
