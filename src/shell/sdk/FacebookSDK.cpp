/*
 * Sends requests to the native Facebook class and returns each reply to whoever asked. Ask files
 * the callback under the name of the expected reply, and the receivers from Initialize take it out
 * again when that reply comes. Initialize therefore has to run before the first request. Events
 * and purchases expect no reply and bypass the map.
 */
#include "shell/sdk/FacebookSDK.h"

#include "engine/platform/Bridge.h"
#include "shell/sdk/NativeClasses.h"
#include "shell/sdk/VHUtils.h"

namespace Shell {
namespace {

/// The callback that waits for each reply, by the reply's name.
struct WaitingCallbacks : std::map<std::string, FacebookSDK::Callback> {};

BridgeClass Native() {
    return {NativeClasses::Facebook, BridgeTarget::GetInstance};
}

template <class... Values>
void Ask(const std::string& reply, FacebookSDK::Callback onResult, const std::string& method, const Values&... values) {
    // Filed before the call, so that a quick reply finds it. There is one place for each name: a
    // second Login before the first reply replaces the first callback.
    Single<WaitingCallbacks>()[reply] = std::move(onResult);
    Native().Call(method, values...);
}

}  // namespace

void FacebookSDK::Initialize() {
    // Each name that Ask is given has to be in this list, or its callback would never run.
    for (const char* reply : {"OnLogin", "OnUserInfo", "OnFriends", "OnShare", "OnFollow"}) {
        // Copies just the pointer, which stays valid because string literals live as long as the
        // program.
        Bridge::Listen(ObjectName, reply, [reply](const std::string& text) {
            // Empties the place before the callback runs, so the callback can make the same
            // request again without losing its new entry.
            std::exchange(Single<WaitingCallbacks>()[reply], nullptr)(text);
        });
    }
    Native().Call("initialize");
}

void FacebookSDK::LogAppEvent(const std::string& eventName) {
    Native().Call("logAppEvent", eventName);
}

void FacebookSDK::LogAppEvent(const std::string& eventName, const Json& properties) {
    Native().Call("logAppEvent", eventName, VHUtils::ConvertDictionaryToJsonObject(properties));
}

// Facebook adds up valueToSum over the events of one name, so it should be an amount and not an
// ID.
void FacebookSDK::LogAppEvent(const std::string& eventName, double valueToSum, const Json& properties) {
    Native().Call("logAppEvent", eventName, valueToSum, VHUtils::ConvertDictionaryToJsonObject(properties));
}

void FacebookSDK::LogPurchase(double revenue) {
    Native().Call("logPurchase", revenue);
}

void FacebookSDK::Login(Callback onResult) {
    Ask("OnLogin", std::move(onResult), "login");
}

void FacebookSDK::GetUserInfo(Callback onResult) {
    Ask("OnUserInfo", std::move(onResult), "getUserInfo");
}

void FacebookSDK::GetFriends(Callback onResult) {
    Ask("OnFriends", std::move(onResult), "getFriends");
}

void FacebookSDK::Share(const std::string& url, Callback onResult) {
    Ask("OnShare", std::move(onResult), "share", url);
}

void FacebookSDK::Follow(const std::string& pageId, Callback onResult) {
    Ask("OnFollow", std::move(onResult), "follow", pageId);
}

}  // namespace Shell
