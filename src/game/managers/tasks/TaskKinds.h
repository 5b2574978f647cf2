/// What each kind of task counts. The kinds are the rows of one table, in TaskKinds.cpp.
#pragma once

#include "game/managers/tasks/TaskTypes.h"

namespace HotFix {

class TaskItem;

struct TaskKind {
    TaskItemType Type;
    TabGroupType Tab;
    /// Registers the task's listeners; runs the first time the task starts. May be empty.
    std::function<void(Ref<TaskItem>)> Listen;
    /// Sets the progress with which the task begins; runs at every start. May be empty.
    std::function<void(TaskItem&)> Begin{};
};

/// Null when the tab has no such kind.
const TaskKind* FindTaskKind(TabGroupType tab, int taskType);

}  // namespace HotFix
