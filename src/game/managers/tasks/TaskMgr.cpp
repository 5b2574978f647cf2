/*
 * Builds the two tabs, starts their task groups and resets the weekly ones when a new week begins.
 * SetUp creates the tabs first because the later steps walk them, then checks for a new week once
 * and again on each day change until Destroy.
 */
#include "game/managers/tasks/TaskMgr.h"

#include "game/managers/GlobalMgr.h"
#include "game/managers/PlayerTimeMgr.h"

namespace HotFix {

void TaskMgr::SetUp() {
    InitTaskSystem();
    ActiveAllGroup();
    RenewWeeklyTasks();
    GlobalMgr::PlayerTimeMgr().OnEnteredNextDay.Add({this, &TaskMgr::RenewWeeklyTasks});
}

void TaskMgr::Destroy() {
    // Must name the same object and method as the Add in SetUp, or the subscription would stay.
    GlobalMgr::PlayerTimeMgr().OnEnteredNextDay.Remove({this, &TaskMgr::RenewWeeklyTasks});
}

void TaskMgr::InitTaskSystem() {
    for (const auto type : {TabGroupType::AllTime, TabGroupType::Weekly}) _tabGroupDict.emplace(type, TabGroup(type));
}

void TaskMgr::ActiveAllGroup() {
    for (const auto& [type, tab] : _tabGroupDict) {
        for (const auto& [kind, group] : tab.TaskGroups()) group->Active();
    }
}

void TaskMgr::RenewWeeklyTasks() {
    if (!GlobalMgr::PlayerTimeMgr().IsNewWeek()) return;
    // Not the display list: an open task screen sorts that anew as the tasks change.
    for (const auto& [type, group] : _tabGroupDict.at(TabGroupType::Weekly).TaskGroups()) group->StartNewWeek();
}

bool TaskMgr::HasReward() const {
    return std::ranges::any_of(_tabGroupDict, [](const auto& tab) {
        return std::ranges::any_of(tab.second.TaskGroupList(), &TaskGroup::HasReward);
    });
}

}  // namespace HotFix
