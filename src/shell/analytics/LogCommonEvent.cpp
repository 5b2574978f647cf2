/*
 * Turns purchase steps and the start and end of an update into events on the shared `TrackEvent`.
 * That object holds one event at a time, so each chain is finished before the next `Track` begins.
 * A completed purchase is also reported to the AppsFlyer and Facebook SDKs and added to a user
 * counter.
 */
#include "shell/analytics/LogCommonEvent.h"

#include "shell/analytics/TrackEvent.h"
#include "shell/sdk/AppsflyerSDK.h"
#include "shell/sdk/FacebookSDK.h"

namespace Shell {

LogCommonEvent& LogCommonEvent::I() {
    return Single<LogCommonEvent>();
}

void LogCommonEvent::LogClickPurchase(int businessProductId, const std::string& productId, int level) {
    TrackEvent::I()
        .Track("purchase_click")
        .Add("id", businessProductId)
        .Add("product_id", productId)
        .Add("level_id", level)
        .Send(TrackPlatform::ThinkingAnalytics, TrackPlatform::Firebase);
}

void LogCommonEvent::LogPurchaseFail(const std::string& msg) {
    TrackEvent::I().Track("in_app_purchase_fail").Add("info", msg).Send(TrackPlatform::ThinkingAnalytics);
}

void LogCommonEvent::LogPurchase(const std::string& businessProductId, const Product& product, int level, float price) {
    TrackEvent& event = TrackEvent::I();
    event.Track("purchase_finish")
        .Add("id", businessProductId)
        .Add("product_id", product.Definition.StoreSpecificId)
        .Add("receipt", product.TransactionId)
        .Add("price", price)
        .Add("level_id", level)
        .Send(TrackPlatform::ThinkingAnalytics, TrackPlatform::Firebase);
    // This report uses the store's localized price with its own currency code, while the other
    // reports here use the `price` argument.
    AppsflyerSDK::ValidateAndSendInAppPurchase(product.Definition.StoreSpecificId,
                                               fmt::to_string(product.LocalizedPrice), product.IsoCurrencyCode,
                                               product.TransactionId);
    // The amount goes out under ad revenue fields, with "IAP" in each of them to tell it from real
    // ads.
    event.Track("tch_ad_rev_roas_001")
        .Add("ad_network", "IAP")
        .Add("ad_type", "IAP")
        .Add("placement", "IAP")
        .Add("value", price)
        .Add("currency", "USD")
        .Send(TrackPlatform::Firebase);
    FacebookSDK::LogPurchase(price);
    // `Track` is called for its clearing of the parameters: without it, `UserAdd` would also
    // receive the value and ad fields of the event above. Nothing is sent under the empty name.
    event.Track("").Add("PayCount", 1).UserAdd();
}

void LogCommonEvent::LogHotFixStart() {
    // The timer is started under the name of the end event, not of this one.
    TrackEvent::I().Track("hotfix_start").TimeEvent("hotfix_end");
}

void LogCommonEvent::LogHotFixEnd() {
    TrackEvent::I().Track("hotfix_end");
}

}  // namespace Shell
