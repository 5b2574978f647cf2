// The game's data on the shipped tables, with the native layer and the screens replaced by recorders.
#pragma once

#include "core/timer/TimerHeap.h"
#include "engine/Loop.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Device.h"
#include "framework/events/Global.h"
#include "game/contracts/Screens.h"
#include "shell/sdk/AdvertisingProxy.h"
#include "shell/sdk/VHUtils.h"
#include "tests/support/GameData.h"

namespace HotFix {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands in for both native interfaces. Questions about ads and country are answered from the
// fields, which a test may change at any time, and are not recorded; other calls are stored in
// order and answered with null.
struct FakePhone : BridgeBackend, DeviceBackend {
    Json Call(const BridgeCall& call) override {
        if (call.Method.starts_with("isReady")) return adsReady;
        if (call.Method == "getCountryZipCode") return country;
        calls.push_back(call);
        return nullptr;
    }
    bool IsOnline() override { return online; }
    std::string AppVersion() override { return version; }

    /// The first arguments of the calls of one native method since it was last asked for.
    StringList Take(std::string_view method) {
        // Matching calls are removed as they are read, so a second request returns only newer
        // ones, while calls of other methods stay. A matching call must have at least one
        // argument.
        StringList names;
        std::erase_if(calls, [&](const BridgeCall& call) {
            if (call.Method == method) names.push_back(call.Arguments.at(0));
            return call.Method == method;
        });
        return names;
    }
    /// The parameters of the last analytics event of that name.
    Json Tracked(std::string_view name) const {
        // Searches from the newest call backwards and removes nothing. Without such an event the
        // result is an empty Json.
        const auto last = std::find_if(calls.rbegin(), calls.rend(), [&](const BridgeCall& call) {
            return call.Method == "track" && call.Arguments.at(0) == name;
        });
        return last == calls.rend() ? Json() : last->Arguments.at(1);
    }

    std::vector<BridgeCall> calls;
    bool adsReady = true;
    bool online = true;
    std::string country = "DE";
    std::string version = "1.0.0";
};

// Boots the game data for each test and again after each Restart. The phone and the list of shown
// screens belong to the fixture, not to the booted game, so recorded calls, the app version and
// the shown entries outlast a restart. Subclasses adapt the tables in Tune or the start itself in
// Boot.
class PlayerTest : public testing::Test {
protected:
    void SetUp() override { Boot(); }

    /// Changes the tables after each load.
    virtual void Tune(ConfigMgr&) {}

    virtual void Boot() {
        Logger::SetEnableLog(false);
        // The fake goes in before the SDK wrappers are initialised, so that whatever they call on
        // the native side already reaches it.
        Bridge::Install(phone);
        Device::Install(phone);
        Shell::VHUtils::Initialize();
        Shell::AdvertisingProxy::Initialize("", "");
        Screens::Install(std::make_unique<Recorder>(_shown));
        Testing::BootGameData(app, [this](ConfigMgr& config) { Tune(config); });
        TimerHeap::Tick();  // The heap counts from its first tick.
        Loop::Add(Phase::Update, &TimerHeap::Tick);
    }
    void Restart(TimeSpan away = {}) {
        // Frames run first so that work waiting for the next frame, such as saving, is done before
        // the game ends. Boot must follow, since app.Restart alone does not load the data again.
        app.Frames();
        app.Restart(away);
        Boot();
    }
    /// Lets the time pass in the background, and the timers notice.
    void Suspend(std::int64_t seconds) {
        Clock::Sleep(TimeSpan::FromSeconds(seconds));
        // Moving the clock fires nothing by itself; timers are checked by the update step that
        // Boot added to the loop.
        app.Frames();
    }
    void CloseAd(const std::string& kind, const std::string& status) {
        // Kind "Reward" makes the callback name "OnRewardAdClose". The frames that follow let the
        // game handle the reply.
        Bridge::Reply(Shell::AdvertisingProxy::ObjectName, "On" + kind + "AdClose", Json{{"Status", status}}.dump());
        app.Frames();
    }

    static void Win() { Global::DispatchEvent(GlobalEvent::GameVictory, GameStatisticsData{}); }
    static void Give(ItemID id, int count) { DB::User().AddItem(id, count, 1, ItemPlacement::gm); }
    static int Held(ItemID id) { return DB::User().GetItemNum(id); }
    // Empties the list, so each check sees only what was shown since the last one.
    StringList TakeShown() { return std::exchange(_shown, {}); }

    Testing::TestApp app;
    std::shared_ptr<FakePhone> phone = std::make_shared<FakePhone>();

private:
    // Turns each request for a screen into a line of text in the fixture's list, so that tests can
    // compare kind, argument and order at once.
    struct Recorder : Screens {
        explicit Recorder(StringList& list) : shown(list) {}

        void OpenLevel(const StartGameEventParam& start) override { shown.push_back("level " + start.Placement); }
        void ShowBoosterPicker(const BoosterViewParam& param) override {
            shown.push_back("picker " + param.GameParam.Placement);
        }
        void ShowHearts() override { shown.push_back("hearts"); }
        void ShowShop(const ShopParam& param) override { shown.push_back("shop " + NameOf(param.ItemID)); }
        void ShowActivity(EActivityType type) override { shown.push_back(NameOf(type)); }
        void Toast(const std::string& text) override { shown.push_back("toast " + text); }
        void ShowNetworkTips() override { shown.push_back("no network"); }
        void PushBanner(const std::vector<ETopBannerItem>&) override { shown.push_back("banner"); }

        StringList& shown;
    };

    StringList _shown;
};

}  // namespace HotFix
