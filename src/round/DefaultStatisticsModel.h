#pragma once
// The statistics model of the registry (registered as IStatisticsModel). Its initialisation
// loads the three counters through the storage utility (0 when absent) and only then attaches
// the listeners that save each counter at every change, so loading never writes.

#include "round/IStatisticsModel.h"
#include "registry/ObservableProperty.h"

namespace tolvar {

class DefaultStatisticsModel final : public IStatisticsModel {
public:
    void Init() override;

    ObservableProperty<int>& GameComplete() override { return gameComplete_; }
    ObservableProperty<int>& GameWin() override { return gameWin_; }
    ObservableProperty<int>& TimePlayed() override { return timePlayed_; }

private:
    ObservableProperty<int> gameComplete_{0};
    ObservableProperty<int> gameWin_{0};
    ObservableProperty<int> timePlayed_{0};
};

}  // namespace tolvar
