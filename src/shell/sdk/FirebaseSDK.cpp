/*
 * Passes analytics events, user properties and crash keys to the native Firebase class. Each
 * method makes one bridge call on the handle that `Native` builds, so nothing is kept here between
 * calls.
 */
#include "shell/sdk/FirebaseSDK.h"

#include "engine/base/ErrorWatch.h"
#include "engine/platform/Bridge.h"
#include "shell/sdk/NativeClasses.h"
#include "shell/sdk/VHUtils.h"

namespace Shell {
namespace {

BridgeClass Native() {
    return {NativeClasses::Firebase, BridgeTarget::GetInstance};
}

}  // namespace

void FirebaseSDK::Initialize(bool forwardErrors) {
    // Comes before the watch is added, so no logged error is forwarded ahead of the native start.
    Native().Call("initialize");
    // The engine's log keeps no stack traces.
    if (forwardErrors) ErrorWatch::Add([](std::string_view message) { LogCrashCustomKey(std::string(message), ""); });
}

void FirebaseSDK::SetUserProperty(const std::string& name, const std::string& property) {
    Native().Call("setUserProperty", name, property);
}

// Values that cannot be converted become null, and the event is still sent.
void FirebaseSDK::LogEvent(const std::string& eventName, const Json& eventValues) {
    Native().Call("logEvent", eventName, VHUtils::ConvertDictionaryToJsonObject(eventValues));
}

void FirebaseSDK::LogCrashCustomKey(const std::string& key, const std::string& stack) {
    Native().Call("logCrash", key, stack);
}

void FirebaseSDK::MonitorConsentString() {
    Native().Call("monitorConsentString");
}

}  // namespace Shell
