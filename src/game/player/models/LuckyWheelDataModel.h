/// The lucky wheel: wins earn a free spin, and each slot of a laid-out wheel can win once. A fresh install and every
/// update of the app start with a free spin.
#pragma once

#include "framework/events/EventDispatcher.h"
#include "game/player/models/ItemData.h"

namespace HotFix {

struct LuckyWheelEvent {
    static constexpr auto UpDateLuckyWheelStatus = "upDateLuckyWheelStatus";
};

class LuckyWheelDataModel : public DataModelBase<LuckyWheelDataModel> {
public:
    void Init();

    /// Lays the wheel out afresh, with every slot able to win. The filling changes only after a reward was granted.
    const std::vector<Ref<ItemData>>& GetRewardPool();
    /// Spins: the winning slot, or -1 when none is left. It is saved until its reward is granted, and a start that
    /// finds it still saved grants it.
    int GetRewardIndex();
    /// Grants a slot's reward, and uses up the free spin if there was one.
    void AddLuckyWheelReward(int index);

    int FreeGoalMax() const { return _freeGoalMax; }
    /// Wins still needed for the free spin.
    int LastCountOnFreeSpin() const;
    bool IsFreeSpin() const { return LastCountOnFreeSpin() == 0; }
    bool HasGetAllReward() const { return _rewardWeight.empty(); }
    bool Unlock() const;
    bool ShowRedPoint() const { return LastCountOnFreeSpin() <= 0; }

private:
    void OnGameVictory();

    int _freeGoalMax = 0;
    std::vector<Ref<ItemData>> _rewardPool;
    OrderedMap<int, int> _rewardWeight;  // by slot, of those that have not won
};

}  // namespace HotFix
