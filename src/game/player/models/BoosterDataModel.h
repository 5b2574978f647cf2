/// The boosters that are chosen before a level, and the winning streak that adds one of its own. A booster's stock
/// lives in the inventory; receiving its timed twin makes it free for a while.
#pragma once

#include "framework/events/EventDispatcher.h"
#include "game/config/EconomyRows.h"
#include "game/contracts/Constant.h"

namespace HotFix {

struct BoosterEvent {
    static constexpr auto BoosterAddLimitTime = "boosterAddLimitTime";  // int: the booster's item id
};

class BoosterItemData {
public:
    /// Grants the starting stock when the inventory has never held the item.
    BoosterItemData(int itemId, int unlockLevel, int defaultCount, std::int64_t limitEndTime);

    int ItemId;
    ItemID Id;
    int UnlockLevel;
    int DefaultCount;
    std::int64_t LimitEndTime;  // as saved when the app started
    const TItemList* ItemConfig;

    bool IsUnlock() const;
    /// The free time left: zero without any, negative once it has run out.
    TimeSpan LimitLastTime() const;
    /// Extends the free time, which is saved under the twin's id.
    void AddLimitEndTime(ItemID twin, std::int64_t seconds);

private:
    std::optional<DateTime> _endTime;
};

class BoosterDataModel : public DataModelBase<BoosterDataModel> {
public:
    /// Throws when a configured booster has no item row.
    void Init();

    /// By item id, in the picker's order.
    const OrderedMap<int, BoosterItemData>& DictBoosterItemData() const { return _boosters; }
    /// Whether the picker opens before a level.
    bool BoosterUnlock() const;
    bool WinningStreakUnlock() const;
    /// The item id that a streak earns; 0 for none.
    int GetWinningStreakItem(int winningStreak) const;

private:
    void OnItemUpdate(const BaseEvent& event);
    void OnGameVictory();
    void OnGameFail();

    OrderedMap<int, BoosterItemData> _boosters;
    std::vector<const TItemList*> _winningStreakRewards;
};

}  // namespace HotFix
