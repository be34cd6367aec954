/*
 * Fills three counters from storage and writes each one back whenever its value changes.
 */
#include "round/DefaultStatisticsModel.h"

#include "registry/IStorageUtility.h"

namespace tolvar {

void DefaultStatisticsModel::Init() {
    IStorageUtility& storage = Registry().GetUtility<IStorageUtility>();

    timePlayed_.SetValue(storage.LoadInt(kTimePlayedKey, kField, 0));
    gameWin_.SetValue(storage.LoadInt(kGameWinKey, kField, 0));
    gameComplete_.SetValue(storage.LoadInt(kGameCompleteKey, kField, 0));

    // The listeners keep a reference to the storage, which outlives them because the registry
    // destroys its models before its utilities.
    timePlayed_.Register([&storage](int v) { storage.SaveInt(kTimePlayedKey, v, kField); });
    gameWin_.Register([&storage](int v) { storage.SaveInt(kGameWinKey, v, kField); });
    gameComplete_.Register([&storage](int v) { storage.SaveInt(kGameCompleteKey, v, kField); });
}

}  // namespace tolvar
