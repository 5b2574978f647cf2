/// One of the two task lists: a chain for each kind of task in its table.
#pragma once

#include "game/managers/tasks/TaskGroup.h"

namespace HotFix {

class TabGroup {
public:
    /// Builds the tasks of the tab's table and restores them.
    explicit TabGroup(TabGroupType tabType);

    TabGroupType TabType() const { return _tabType; }
    /// In the order of the table.
    const OrderedMap<TaskItemType, Ref<TaskGroup>>& TaskGroups() const { return _taskGroups; }
    /// In display order.
    const std::vector<Ref<TaskGroup>>& TaskGroupList() const { return _taskGroupList; }
    /// Puts the claimable chains first and the completed ones last.
    void Sort();

private:
    template <class Row>
    void AddTask(const Row& row);
    Ref<TaskGroup> GetGroup(TaskItemType type);

    TabGroupType _tabType;
    OrderedMap<TaskItemType, Ref<TaskGroup>> _taskGroups;
    std::vector<Ref<TaskGroup>> _taskGroupList;
};

}  // namespace HotFix
