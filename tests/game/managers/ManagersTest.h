// The managers on the shipped tables, started as the game starts them, with a player who can win, lose and wait.
#pragma once

#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/Screens.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/tasks/TaskMgr.h"
#include "game/player/DB.h"
#include "tests/support/TestApp.h"

namespace HotFix {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Item id to count.
using Goods = std::map<int, int>;
Goods Sum(const IntGrid& rewards);

class ManagersTest : public testing::Test {
protected:
    /// A Monday on which the cycles of all shipped events begin: the balloon challenge is open that day, the firework
    /// rush the next and the chest chain the three after.
    static DateTime FirstDay() { return DateTime::Of(2026, 4, 20); }
    static constexpr int kVeteranLevel = 70;

    /// The first start, at 10:00 on `day` days after FirstDay.
    void Start(int level = kVeteranLevel, int day = 0);
    void Restart(TimeSpan away = {});
    /// The same without another frame first, to catch an event in a state that lasts only one.
    void RestartAtOnce(TimeSpan away = {});
    /// Keeps the game running while the time passes, and lets it notice.
    void Wait(TimeSpan time);
    /// Enough frames for the events to take the steps that are due.
    void Settle() { app.Frames(4); }

    void Win(int times = 1, const GameStatisticsData& statistics = {});
    void Lose() { Global::DispatchEvent(GlobalEvent::GameFail); }

    template <class T>
    static Ref<T> Live() {
        return GlobalMgr::ActivityMgr().GetActivity<T>();
    }
    static Ref<TaskItem> CurrentTask(TaskItemType type);
    /// Counts a global event from now until the next restart.
    const int& Count(const std::string& key);
    /// What was credited under that placement since the last call.
    Goods TakeGranted(ItemPlacement placement) { return std::exchange(_granted[placement], {}); }

    /// Changes the tables after each load.
    std::function<void(ConfigMgr&)> editTables;
    /// The screens that were asked for.
    StringList shown;
    Testing::TestApp app{{.clock = FirstDay().AddHours(10)}};

private:
    void Boot(std::optional<int> level);

    std::deque<int> _counts;
    std::map<ItemPlacement, Goods> _granted;
};

template <class Row>
ConfigTable<Row> MakeTable(std::initializer_list<Row> rows) {
    ConfigTable<Row> table;
    for (const Row& row : rows) table.Put(fmt::to_string(row.ID), row);
    return table;
}

}  // namespace HotFix
