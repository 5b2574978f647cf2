/// The tasks of one kind as a chain. It shows one task at a time and starts the next when that one is claimed; after
/// the last claim it stays on the last task.
#pragma once

#include "game/managers/tasks/TaskItem.h"

namespace HotFix {

class TaskGroup : public Object {
public:
    explicit TaskGroup(TaskItemType itemType) : _itemType(itemType) {}

    TaskItemType ItemType() const { return _itemType; }
    const Ref<TaskItem>& CurrentTask() const { return _currentTask; }
    bool HasReward() const { return _currentTask->State() == TaskItemState::Finish; }

    void AddTask(const Ref<TaskItem>& task);
    /// Orders the chain and takes it up where the player left it.
    void Active();
    /// Begins again at the first task, unless a reward waits.
    void StartNewWeek();

private:
    void OnTaskClaim(const TaskItem& task);
    void RefreshCurrentTask();

    TaskItemType _itemType;
    std::vector<Ref<TaskItem>> _taskList;
    Ref<TaskItem> _currentTask;
};

}  // namespace HotFix
