/*
 * Walks a sorted chain of tasks: the first unclaimed one is current, and claiming it calls back
 * here to pick the next. Add the tasks first, then call Active, which sets the current task that
 * HasReward and StartNewWeek need.
 */
#include "game/managers/tasks/TaskGroup.h"

#include "core/Logger.h"

namespace HotFix {

void TaskGroup::AddTask(const Ref<TaskItem>& task) {
    _taskList.push_back(task);
    // The group holds the task and the task holds this callback, so a strong reference would keep
    // both alive for good.
    task->OnClaimed.Add([group = Weak(this)](const TaskItem& claimed) { group->OnTaskClaim(claimed); });
}

void TaskGroup::OnTaskClaim(const TaskItem& task) {
    if (_currentTask == &task) RefreshCurrentTask();
}

void TaskGroup::Active() {
    std::ranges::stable_sort(_taskList, {}, &TaskItem::TaskRank);
    RefreshCurrentTask();
}

void TaskGroup::StartNewWeek() {
    if (HasReward()) return;
    for (const auto& task : _taskList) task->Rewind();
    RefreshCurrentTask();
}

void TaskGroup::RefreshCurrentTask() {
    const Ref<TaskItem> previous = _currentTask;
    const auto open =
        std::ranges::find_if(_taskList, [](auto& task) { return task->State() != TaskItemState::Claimed; });
    if (open == _taskList.end()) {
        if (previous) return;
        Logger::LogBlue("当前任务已经全部完成");
        _currentTask = _taskList.back();
        return;
    }

    const Ref<TaskItem> next = _currentTask = *open;
    if (next->State() != TaskItemState::None) return;
    // The old task may have counted past its target, and the surplus carries over.
    if (previous && previous != next && next->IsInheritProgress()) {
        next->Active(previous->Progress());
    } else {
        next->Active();
    }
}

}  // namespace HotFix
