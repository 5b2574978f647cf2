/*
 * Moves a task from None through Active and Finish to Claimed and writes each change to Prefs. Its
 * kind supplies Begin, which may set a starting progress, and Listen, which feeds in later
 * progress; SetProgress turns an active task to Finish at its target. Load the saved data before
 * the first Active, which would otherwise overwrite it.
 */
#include "game/managers/tasks/TaskItem.h"

#include "core/Logger.h"
#include "engine/storage/Prefs.h"
#include "framework/events/Global.h"

namespace HotFix {

namespace {

// Json::value takes its default for an absent field but throws on one of the wrong type, so only
// the latter is refused.
bool IsSavedTask(const Json& json) {
    const auto isIntegerOrAbsent = [&](const char* name) {
        return !json.contains(name) || json[name].is_number_integer();
    };
    return json.is_object() && isIntegerOrAbsent("State") && isIntegerOrAbsent("Progress");
}

}  // namespace

// Weekly tasks all have one rank, so their chains keep the order of the table, and none inherits progress.
TaskItem::TaskItem(const TaskKind& kind, const TWeeklyTask& row)
    : TaskItem(kind, TAllTimeTask{.ID = row.ID,
                                  .TaskType = row.TaskType,
                                  .Order = row.Order,
                                  .TaskRank = 1,
                                  .IsReset = 1,
                                  .TaskNum = row.TaskNum,
                                  .TaskDesc = row.TaskDesc,
                                  .Items = row.Items,
                                  .Atlas = row.Atlas,
                                  .Image = row.Image}) {}

std::string TaskItem::Key() const {
    return Format("TaskItem_{0}_{1}", NameOf(Type()), Id());
}

void TaskItem::LoadLocalJsonData() {
    if (const std::string text = Prefs::GetString(Key()); !text.empty()) {
        if (Json saved = Json::parse(text, nullptr, /*allow_exceptions=*/false); IsSavedTask(saved)) {
            _jsonData = std::move(saved);
        } else {
            Logger::LogError("TaskItem.LoadLocalJsonData() => 任务存档无法解析，key:" + Key());
        }
    }
    if (_jsonData.empty()) return OnDataChanged();

    // Without a state it counts as claimed, so that damage never pays a reward twice.
    _state = _jsonData.value("State", TaskItemState::Claimed);
    _progress = _jsonData.value("Progress", 0);
    // Listeners don't survive a restart, so a started task hooks up again, even a finished one.
    if (_state == TaskItemState::Active || _state == TaskItemState::Finish) Active();
}

void TaskItem::Active() {
    // The state comes first because SetProgress, which Begin may call, ignores a task in None.
    if (_state == TaskItemState::None) SetState(TaskItemState::Active);
    if (_kind.Begin) _kind.Begin(*this);
    // The flag stays set through Rewind, so a new week doesn't add a second listener and count
    // double.
    if (_kind.Listen && !std::exchange(_isListening, true)) _kind.Listen(this);
}

void TaskItem::Active(int initProgress) {
    Active();
    SetProgress(initProgress);
}

void TaskItem::Rewind() {
    // Progress goes first: once the state is None, SetProgress does nothing.
    SetProgress(0);
    SetState(TaskItemState::None);
}

void TaskItem::SetProgress(int progress) {
    if (progress == _progress || _state == TaskItemState::None) return;
    _progress = progress;
    OnProgressChanged(*this);
    OnDataChanged();
    // Counting goes on after Finish, and a later drop in progress doesn't take the reward back.
    if (_progress >= TargetNum() && _state == TaskItemState::Active) SetState(TaskItemState::Finish);
    Logger::Log(Format("任务进度变化 {0} => {1} / {2} ", NameOf(Type()), _progress, TargetNum()));
}

void TaskItem::SetState(TaskItemState state) {
    if (state == _state) return;
    _state = state;
    if (state == TaskItemState::Active) OnActive(*this);
    if (state == TaskItemState::Finish) OnFinish(*this);
    // The group may start the next task in here, so that task's event goes out before this one's.
    if (state == TaskItemState::Claimed) OnClaimed(*this);
    Global::DispatchEvent(TaskItemStateChange, this);
    OnDataChanged();
}

void TaskItem::OnDataChanged() {
    _jsonData["State"] = _state;
    _jsonData["Progress"] = _progress;
    Prefs::SetString(Key(), _jsonData.dump(2));
}

}  // namespace HotFix
