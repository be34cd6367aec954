#include "round/SaveAndReadNotices.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Toast.h"
#include "table/TextSource.h"

namespace tolvar {

SaveAndReadNotices::SaveAndReadNotices(SaveAndRead& keeper, Toast& toast, const TextSource* texts)
    : Component(FrameSteps::Update), keeper_(keeper), toast_(toast), texts_(texts) {}

std::string_view SaveAndReadNotices::KeyOf(SaveAndRead::Notice notice) {
    switch (notice) {
        case SaveAndRead::Notice::GameSetAside: return kGameSetAsideKey;
        case SaveAndRead::Notice::CannotSave: return kCannotSaveKey;
        case SaveAndRead::Notice::DiskFull: return kDiskFullKey;
        case SaveAndRead::Notice::PreferencesInMemory: return kPreferencesInMemoryKey;
        default: return {};
    }
}

void SaveAndReadNotices::Update() {
    if (storeFault) {
        const WriteFault fault = storeFault();
        if (fault != lastStoreFault_) {
            lastStoreFault_ = fault;
            keeper_.ReportStoreFault(fault);
        }
    }
    // A newer notice replaces one still showing, so each waits until the one before has been up
    // its time (the game's time: a paused or hidden window holds them back).
    const double now = GetEngine() != nullptr ? GetEngine()->GetTime().TimeSinceStart() : 0.0;
    if (shownAt_ >= 0.0 && now - shownAt_ < ToastSeconds(ToastLength::Long)) return;
    const SaveAndRead::Notice notice = keeper_.TakeNotice();
    if (notice == SaveAndRead::Notice::None) return;
    const std::string_view key = KeyOf(notice);
    toast_.Show(texts_ != nullptr ? texts_->GetString(key) : std::string(key), ToastLength::Long);
    shownAt_ = now;
}

}  // namespace tolvar
