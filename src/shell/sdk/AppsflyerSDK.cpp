/*
 * Forwards attribution calls to the native AppsFlyer class and hands its four kinds of reply to
 * the caller's delegate. Initialize sets up the receivers and the user ID before it starts the
 * native side. Purchases go out through the general SendEvent, while ad revenue has a native call
 * of its own.
 */
#include "shell/sdk/AppsflyerSDK.h"

#include "core/settings/SettingsAsset.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Device.h"
#include "shell/sdk/NativeClasses.h"
#include "shell/sdk/SdkSettings.h"
#include "shell/sdk/VHUtils.h"

namespace Shell {
namespace {

BridgeClass Native() {
    return {NativeClasses::Appsflyer, BridgeTarget::GetInstance};
}

}  // namespace

void AppsflyerSDK::Initialize(const AppsflyerConvertionDelegate& delegate) {
    // The receivers come first, because conversion data may arrive as soon as the native side has
    // started.
    Bridge::Listen(ObjectName, "OnConversionDataSuccess", delegate.OnConversionDataSuccess);
    Bridge::Listen(ObjectName, "OnConversionDataFail", delegate.OnConversionDataFail);
    Bridge::Listen(ObjectName, "OnAppOpenAttribution", delegate.OnAppOpenAttribution);
    Bridge::Listen(ObjectName, "OnAppOpenAttributionFailure", delegate.OnAppOpenAttributionFailure);
    // AppsFlyer adds the customer ID only to what it records after the ID is set, so this comes
    // before the start for the install to carry it.
    SetCustomerUserId(Device::UniqueId());
    Native().Call("initialize", LoadSettings<AppsflyerSetting>("AppsflyerSetting").Android.AppKey);
}

void AppsflyerSDK::SetCustomerUserId(const std::string& id) {
    Native().Call("setCustomerUserId", id);
}

void AppsflyerSDK::SendEvent(const std::string& eventName, const Json& eventValues) {
    Native().Call("sendEvent", eventName, VHUtils::ConvertDictionaryToJsonObject(eventValues));
}

void AppsflyerSDK::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                                double revenue, const std::string& country, const std::string& adUnit,
                                const std::string& adType, const std::string& placement,
                                const std::string& ecpmPayLoad) {
    // The bridge passes these by position, so their order has to match the native method. Most are
    // strings, and two that were swapped would still compile.
    Native().Call("logAdRevenue", monetizationNetwork, mediationNetwork, revenue, country, adUnit, adType, placement,
                  ecpmPayLoad);
}

// Sends one "af_purchase" event with a fixed quantity of 1; the transaction ID travels as the
// content type. AppsFlyer counts "af_revenue" as income, so the price should be a bare number such
// as "4.99", with the currency code given apart from it.
void AppsflyerSDK::ValidateAndSendInAppPurchase(const std::string& productIdentifier, const std::string& price,
                                                const std::string& currency, const std::string& transactionId) {
    SendEvent("af_purchase", {{"af_currency", currency},
                              {"af_revenue", price},
                              {"af_quantity", "1"},
                              {"af_content_type", transactionId},
                              {"af_content_id", productIdentifier}});
}

void AppsflyerSDK::AdsImpression(const std::string& appid) {
    Native().Call("AFAdsImpression", appid);
}

void AppsflyerSDK::AdsClick(const std::string& appid) {
    Native().Call("AFAdsClick", appid);
}

}  // namespace Shell
