/*
 * Receives each native call as one record, notes it in StandIns, writes it to the analytics file
 * if it belongs there, and only then answers it. Ad calls go on to DesktopAds; replies that a
 * native SDK would send later go back through Bridge::Reply.
 */
#include "app/desktop/DesktopBridge.h"

#include "shell/sdk/AppsflyerSDK.h"
#include "shell/sdk/GoogleUserMessagingPlatform.h"
#include "shell/sdk/NativeClasses.h"

namespace Desktop {
namespace {

namespace Native = Shell::NativeClasses;

bool IsAnalytics(const std::string& nativeClass) {
    return nativeClass == Native::ThinkingAnalytics || nativeClass == Native::Appsflyer ||
           nativeClass == Native::Firebase || nativeClass == Native::Facebook;
}

// All parameters are by value, since they must survive the delay and the caller's reference into
// StandIns does not have to. With zero seconds the reply is sent before the call returns.
Task<> ReplyLate(LateAnswer answer, std::string object, std::string method) {
    if (answer.Seconds > 0) co_await Delay(answer.Seconds);
    Bridge::Reply(std::move(object), std::move(method), std::move(answer.Text));
}

}  // namespace

DesktopBridge::DesktopBridge(std::string country, std::filesystem::path analyticsFile)
    : _country(std::move(country)), _analytics(std::move(analyticsFile)) {}

Json DesktopBridge::Call(const BridgeCall& call) {
    const Json record{{"class", call.Class}, {"method", call.Method}, {"args", call.Arguments}};
    StandIns::I().NoteCall(record);
    // The arguments of a start-up call are the SDK's keys, which do not belong in a log.
    if (IsAnalytics(call.Class) && call.Method != "initialize") _analytics.Append(record);
    return Answer(call);
}

// A call that matches nothing here gets null, which is also what the calls with a later reply
// return.
Json DesktopBridge::Answer(const BridgeCall& call) {
    if (call.Class == Native::Ads) return _ads.Call(call.Method, call.Arguments);
    if (call.Class == Native::Activity && call.Method == "getCountryZipCode") return _country;

    if (call.Class == Native::Consent && call.Method == "requestConsentInfo") {
        const LateAnswer& consent = StandIns::I().Consent;
        // An empty text means that the consent reply never comes, which lets a script play that
        // case.
        if (!consent.Text.empty()) {
            ReplyLate(consent, Shell::GoogleUserMessagingPlatform::ObjectName, "OnConsentGatheringComplete");
        }
    } else if (call.Class == Native::Appsflyer && call.Method == "initialize") {
        Bridge::Reply(Shell::AppsflyerSDK::ObjectName, "OnConversionDataSuccess", R"({"af_status":"Organic"})");
    }
    return nullptr;
}

}  // namespace Desktop
