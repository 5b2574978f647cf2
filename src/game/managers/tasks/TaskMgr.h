/// Owns the two task lists. The all-time tasks count for the life of the save; the weekly ones return every Monday,
/// whether the new week is met at a start or while the game runs.
#pragma once

#include "game/managers/BaseMgr.h"
#include "game/managers/tasks/TabGroup.h"

namespace HotFix {

class TaskMgr : public BaseMgr {
public:
    void SetUp() override;
    void Destroy() override;

    /// Null for a value that has no tab.
    TabGroup* GetTabGroup(TabGroupType type) { return _tabGroupDict.Find(type); }
    /// Some task waits to be claimed.
    bool HasReward() const;

private:
    void InitTaskSystem();
    void ActiveAllGroup();
    void RenewWeeklyTasks();

    OrderedMap<TabGroupType, TabGroup> _tabGroupDict;
};

}  // namespace HotFix
