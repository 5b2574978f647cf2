/*
 * Starts the game on its tables and plays the part of the player by moving the clock, dispatching
 * results and running frames. Start and the restarts both go through Boot, which puts the
 * recording screens and listeners in place before the managers start, so whatever they do while
 * starting is recorded too.
 */
#include "tests/game/managers/ManagersTest.h"

#include "core/Logger.h"
#include "core/timer/TimerHeap.h"
#include "engine/Loop.h"
#include "framework/events/UIEvent.h"
#include "game/managers/offers/BundleDataModel.h"
#include "tests/support/GameData.h"

namespace HotFix {

namespace {

class RecordingScreens : public Screens {
public:
    explicit RecordingScreens(StringList& shown) : _shown(shown) {}

    void ShowNoAdsOffer() override { _shown.push_back("no ads"); }
    void ShowBundleOffer(const Ref<BundleData>& offer) override {
        // LifeCycleTest cuts the price out by position, so the length of the word before it
        // matters.
        _shown.push_back(Format("offer {0}", offer->BundleStores.at(0)->Price));
    }
    void ShowActivityStart(EActivityType type, bool) override { _shown.push_back(NameOf(type)); }
    void ShowPurchaseSuccess() override { _shown.push_back("success"); }

private:
    StringList& _shown;
};

}  // namespace

Goods Sum(const IntGrid& rewards) {
    Goods goods;
    // Repeated ids add up: {1, 5}, {1, 3} and {2, 1} give 8 of item 1 and 1 of item 2.
    for (const IntList& reward : rewards) goods[reward.at(0)] += reward.at(1);
    return goods;
}

void ManagersTest::Boot(std::optional<int> level) {
    Logger::SetEnableLog(false);
    Testing::BootGameData(app, editTables);
    // Set before the managers start, so they see this level at once. Without a value the level
    // from the save stays.
    if (level) DB::User().Level = *level;

    Screens::Install(std::make_unique<RecordingScreens>(shown));
    UIEvent::AddEventListener<GlobalEvent>(GlobalEvent::EVENT_ITEM_UPDATE, [this](const BaseEvent& event) {
        const auto change = event.evtObj.As<GlobalEvent::UpdateItemEventParams>();
        _granted[change.Placement][ToInt(change.ItemID)] += change.Number;
    });
    Loop::Add(Phase::Update, &TimerHeap::Tick);
    GlobalMgr::Init();
}

void ManagersTest::Start(int level, int day) {
    // The jump comes before the boot, so the first start already happens on the chosen day.
    Clock::Jump(TimeSpan::FromDays(day));
    Boot(level);
    // With 100 ranked players this is 202 frames.
    app.Frames(2 * Config().cfgTActivityConstant.RankPlayerNum + 2);  // The charts make their opponents.
}

void ManagersTest::Restart(TimeSpan away) {
    app.Frames();
    RestartAtOnce(away);
}

void ManagersTest::RestartAtOnce(TimeSpan away) {
    app.Restart(away);
    Boot(std::nullopt);
    Settle();
}

void ManagersTest::Wait(TimeSpan time) {
    Clock::Jump(time);
    // Five long frames add up to 1.5 on the frame timers, enough for checks that run once a
    // second.
    for (int frame = 0; frame < 5; ++frame) app.App().Frame(0.3);
    Settle();
}

void ManagersTest::Win(int times, const GameStatisticsData& statistics) {
    for (int win = 0; win < times; ++win) {
        // The level rises before the event goes out, so listeners see the new one. A count of zero
        // or less does nothing.
        if (statistics.GameType == LevelType::Main) ++DB::User().Level;
        Global::DispatchEvent(GlobalEvent::GameVictory, statistics);
    }
}

Ref<TaskItem> ManagersTest::CurrentTask(TaskItemType type) {
    auto& tasks = GlobalMgr::TaskMgr();
    const auto weekly = tasks.GetTabGroup(TabGroupType::Weekly)->TaskGroups().GetOr(type);
    // The weekly group wins if both tabs have the type. If neither has it, the lookup throws.
    return (weekly ? weekly : tasks.GetTabGroup(TabGroupType::AllTime)->TaskGroups().at(type))->CurrentTask();
}

const int& ManagersTest::Count(const std::string& key) {
    // A deque keeps references to its elements valid as it grows at the end, which the listener
    // and the caller both rely on.
    int& count = _counts.emplace_back();
    Global::AddEventListener(key, [&count] { ++count; });
    return count;
}

}  // namespace HotFix
