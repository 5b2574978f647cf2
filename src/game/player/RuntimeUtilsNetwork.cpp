// The part of RuntimeUtils that follows the network and decides when the no-network tip is shown.
#include "engine/platform/Device.h"
#include "framework/events/Global.h"
#include "game/contracts/GlobalEvent.h"
#include "game/contracts/Screens.h"
#include "game/player/RuntimeUtils.h"
#include "shell/sdk/Common.h"
#include "shell/sdk/VHUtils.h"

namespace HotFix {
namespace {

constexpr int kOfflineWinsBeforeTip = 5;

struct Network {
    bool isOpen = true;  // as last reported
    bool awaitsFirstReport = true;
    bool closeWithNoNet = false;
    // Victories while offline; back to 0 when a report finds the network open or when a tip is
    // shown.
    int noNetPassLevel = 0;
};

void ShowTip() {
    Single<Network>().noNetPassLevel = 0;
    Screens::I().ShowNetworkTips();
}

void OnNetworkStatus(bool online) {
    Network& network = Single<Network>();
    network.isOpen = online;
    // Asks IsOpenNetwork rather than the reported value, because the device may still be online
    // when the report says otherwise.
    if (RuntimeUtils::IsOpenNetwork()) network.noNetPassLevel = 0;
    // The exchange clears the flag, so only the first report after InitNetworkStatusChange checks
    // for a tip.
    if (std::exchange(network.awaitsFirstReport, false)) RuntimeUtils::CheckNetworkTips();
}

void CountOfflineWin() {
    if (!RuntimeUtils::IsOpenNetwork()) ++Single<Network>().noNetPassLevel;
}

}  // namespace

void RuntimeUtils::InitNetworkStatusChange() {
    // Set before registering, so that a report arriving during registration is not overwritten.
    Single<Network>().isOpen = true;
    Single<Network>().awaitsFirstReport = true;
    Shell::VHUtils::RegisterNetworkStatus(OnNetworkStatus);
    Shell::Common::InitNetworkInterface();
    Global::AddEventListener(GlobalEvent::GameVictory, &CountOfflineWin);
}

bool RuntimeUtils::IsOpenNetwork() {
    return Single<Network>().isOpen || Device::IsOnline();
}

void RuntimeUtils::CheckNetworkTips() {
    // The flag is read and cleared only while offline, so it holds back one tip and is then spent.
    if (!IsOpenNetwork() && !std::exchange(Single<Network>().closeWithNoNet, false)) ShowTip();
}

void RuntimeUtils::CheckShowNetworkTips() {
    // ShowTip returns the count to 0, so the next tip here needs five more wins.
    if (Single<Network>().noNetPassLevel >= kOfflineWinsBeforeTip) ShowTip();
}

void RuntimeUtils::SetCloseWithNoNet() {
    Single<Network>().closeWithNoNet = true;
}

}  // namespace HotFix
