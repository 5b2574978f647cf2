/*
 * Passes analytics calls to the native ThinkingAnalytics class over the bridge, keeping no state
 * here. `Initialize` does the whole start-up: it loads the keys, starts the native side, sets the
 * player's identity and turns on automatic tracking. The methods that take properties convert them
 * through `VHUtils` first.
 */
#include "shell/sdk/ThinkingAnalyticsSDK.h"

#include "core/settings/SettingsAsset.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Device.h"
#include "shell/sdk/NativeClasses.h"
#include "shell/sdk/SdkSettings.h"
#include "shell/sdk/VHUtils.h"

namespace Shell {
namespace {

BridgeClass Native() {
    return {NativeClasses::ThinkingAnalytics, BridgeTarget::GetInstance};
}

}  // namespace

void ThinkingAnalyticsSDK::Initialize() {
    const auto param = LoadSettings<ThinkingAnalyticsSetting>("ThinkingAnalyticsSetting").Android;
    Native().Call("initialize", param.AppKey, param.ServerUrl);
    // Identity is set before automatic tracking is switched on, so that tracking starts with the
    // device's id already in place.
    Identify(Device::UniqueId());
    EnableAutoTrack();
}

void ThinkingAnalyticsSDK::Identify(const std::string& distinctID) {
    Native().Call("identify", distinctID);
}

void ThinkingAnalyticsSDK::EnableAutoTrack() {
    Native().Call("enableAutoTrack");
}

void ThinkingAnalyticsSDK::TimeEvent(const std::string& eventName) {
    Native().Call("timeEvent", eventName);
}

// Properties that cannot be converted arrive as null after a logged error; the event itself is
// still sent.
void ThinkingAnalyticsSDK::Track(const std::string& eventName, const Json& properties) {
    Native().Call("track", eventName, VHUtils::ConvertDictionaryToJsonObject(properties));
}

void ThinkingAnalyticsSDK::UserSet(const Json& properties) {
    Native().Call("userSet", VHUtils::ConvertDictionaryToJsonObject(properties));
}

void ThinkingAnalyticsSDK::UserSetOnce(const Json& properties) {
    Native().Call("userSetOnce", VHUtils::ConvertDictionaryToJsonObject(properties));
}

void ThinkingAnalyticsSDK::UserAdd(const Json& properties) {
    Native().Call("userAdd", VHUtils::ConvertDictionaryToJsonObject(properties));
}

}  // namespace Shell
