/*
 * Turns each row of the chosen table into a task, restores it, and files it in the chain of its
 * kind, which is created on first use. Sort reads the current task of the chains, so each
 * TaskGroup must have been made active before.
 */
#include "game/managers/tasks/TabGroup.h"

#include "core/Logger.h"
#include "game/config/ConfigMgr.h"

namespace HotFix {

TabGroup::TabGroup(TabGroupType tabType) : _tabType(tabType) {
    if (tabType == TabGroupType::AllTime) {
        for (const auto& row : Config().cfgTAllTimeTask) AddTask(row);
    } else {
        for (const auto& row : Config().cfgTWeeklyTask) AddTask(row);
    }
}

template <class Row>
void TabGroup::AddTask(const Row& row) {
    const TaskKind* kind = FindTaskKind(_tabType, row.TaskType);
    if (!kind) {
        Logger::LogError(Format("TabGroup.AddTask() => 未知的任务类型：{0}，ID：{1}", row.TaskType, row.ID));
        return;
    }
    const auto task = Make<TaskItem>(*kind, row);
    task->LoadLocalJsonData();
    GetGroup(kind->Type)->AddTask(task);
}

Ref<TaskGroup> TabGroup::GetGroup(TaskItemType type) {
    Ref<TaskGroup>& group = _taskGroups[type];
    if (!group) group = _taskGroupList.emplace_back(Make<TaskGroup>(type));
    return group;
}

void TabGroup::Sort() {
    // false sorts before true, so a waiting reward comes first and a claimed task last; ties keep
    // their order.
    std::ranges::stable_sort(_taskGroupList, {}, [](const Ref<TaskGroup>& group) {
        const TaskItem& task = *group->CurrentTask();
        return std::tuple(!group->HasReward(), task.State() == TaskItemState::Claimed, task.Order());
    });
}

}  // namespace HotFix
