/*
 * Listens for the native layer's network reports, converts maps for the bridge and asks the native
 * activity for the country. The registered callback sits in one shared slot, which
 * `OnNetworkStatus` reads at each report.
 */
#include "shell/sdk/VHUtils.h"

#include "engine/platform/Bridge.h"
#include "shell/sdk/NativeClasses.h"

namespace Shell {
namespace {

struct NetworkStatus {
    Action<bool> Callback;
};

// Only "1" means offline, so a report of "0" passes true to the callback.
void OnNetworkStatus(const std::string& result) {
    constexpr std::string_view Offline = "1";
    Single<NetworkStatus>().Callback(result != Offline);
}

}  // namespace

void VHUtils::Initialize() {
    Bridge::Listen(ObjectName, "OnNetworkStatus", OnNetworkStatus);
}

Json VHUtils::ConvertDictionaryToJsonObject(const Json& map) {
    try {
        return Json::parse(map.dump());
    } catch (const Json::exception& error) {
        // Logged and answered with null, so a bad map does not throw into the analytics caller.
        Log::Error(std::string("ThinkingAnalytics: unexpected exception: ") + error.what());
        return nullptr;
    }
}

std::string VHUtils::GetCountryCode() {
    return BridgeClass(NativeClasses::Activity, BridgeTarget::InstanceField).CallString("getCountryZipCode");
}

void VHUtils::RegisterNetworkStatus(Action<bool> callback) {
    Single<NetworkStatus>().Callback = std::move(callback);
}

}  // namespace Shell
