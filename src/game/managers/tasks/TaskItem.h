/// One goal of a task list. It counts what its kind says, becomes claimable at its target, and saves every change at
/// once under a key of its own. The screens grant the reward; Claim only records that.
#pragma once

#include "engine/base/Json.h"
#include "game/config/EventRows.h"
#include "game/managers/tasks/TaskKinds.h"

namespace HotFix {

class TaskItem : public Object {
public:
    /// On the global bus with the Ref<TaskItem>, at every change of state.
    static constexpr auto TaskItemStateChange = "TaskItemStateChange";

    Event<TaskItem&> OnProgressChanged;
    Event<TaskItem&> OnActive;
    Event<TaskItem&> OnFinish;
    Event<TaskItem&> OnClaimed;

    TaskItem(const TaskKind& kind, TAllTimeTask row) : _kind(kind), _row(std::move(row)) {}
    TaskItem(const TaskKind& kind, const TWeeklyTask& row);
    /// Restores the saved state and resumes counting if the task had started.
    void LoadLocalJsonData();

    int Id() const { return _row.ID; }
    TaskItemType Type() const { return _kind.Type; }
    int Order() const { return _row.Order; }
    int TaskRank() const { return _row.TaskRank; }
    int TargetNum() const { return _row.TaskNum; }
    /// [item id, count]
    const IntList& Reward() const { return _row.Items; }
    /// The id of a text whose {0} is the target.
    const std::string& Desc() const { return _row.TaskDesc; }
    const std::string& Atlas() const { return _row.Atlas; }
    const std::string& Icon() const { return _row.Image; }
    bool IsInheritProgress() const { return _row.IsReset == 0; }
    std::string Key() const;

    TaskItemState State() const { return _state; }
    /// May pass the target.
    int Progress() const { return _progress; }
    /// A task that has not started counts nothing.
    void SetProgress(int progress);
    void AddProgress(int amount) { SetProgress(_progress + amount); }

    void Active();
    void Active(int initProgress);
    void Claim() { SetState(TaskItemState::Claimed); }
    /// Back to not started, for a new week.
    void Rewind();

private:
    void SetState(TaskItemState state);
    void OnDataChanged();

    const TaskKind& _kind;
    TAllTimeTask _row;
    TaskItemState _state = TaskItemState::None;
    int _progress = 0;
    bool _isListening = false;
    Json _jsonData = Json::object();
};

}  // namespace HotFix
