/*
 * Puts the desktop's back ends behind the platform interfaces, and tells the game when the network
 * state changes. InstallStandIns sets the answers and the country before it creates the back ends,
 * and needs a running App, whose data folder holds their files.
 */
#include "app/desktop/StandIns.h"

#include "app/desktop/DesktopBridge.h"
#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopNotifications.h"
#include "app/desktop/DesktopShop.h"
#include "engine/App.h"
#include "shell/sdk/VHUtils.h"

namespace Desktop {

void InstallStandIns(Mode mode) {
    const bool scripted = mode == Mode::Scripted;
    if (scripted) {
        StandIns::I().Ads = AdAnswer::Ok;
        StandIns::I().Shop = StoreAnswer::Ok;
        // Comes before the back ends are made, so that no call of theirs is missed.
        StandIns::I().KeepCalls();
    }
    // A script must run the same on every machine.
    const Locale locale = scripted ? Locale() : Locale::OfSystem();
    StandIns::I().Country = {locale.Country};
    const std::filesystem::path folder = App::Options().dataFolder;
    Device::Install(std::make_shared<DesktopDevice>(locale.Language, folder / "device-id"));
    Bridge::Install(std::make_shared<DesktopBridge>(locale.Country, folder / "analytics.jsonl"));
    Billing::Install(std::make_shared<DesktopShop>(folder / "shop.json"));
    Notifications::Install(std::make_shared<DesktopNotifications>(folder / "notifications.jsonl"));
}

void StandIns::SetOnline(bool online) {
    // Setting the state that already holds sends nothing.
    if (std::exchange(_online, online) == online) return;
    // The message counts the other way round from a flag: "0" means online and "1" offline.
    Bridge::Reply(Shell::VHUtils::ObjectName, "OnNetworkStatus", online ? "0" : "1");
}

void StandIns::NoteCall(Json call) {
    // The value is no array until KeepCalls makes it one, so a player's session does not pile up
    // calls that nobody takes.
    if (_calls.is_array()) _calls.push_back(std::move(call));
}

}  // namespace Desktop
