/*
 * Answers ad calls by method name. Questions about readiness and country are answered at once
 * through the return value; the other calls return null and report later through Bridge::Reply,
 * under a name joined from the format and the event, such as OnRewardAdLoaded. What happens to an
 * ad is decided by the settings in StandIns, read anew at each call.
 */
#include "app/desktop/DesktopAds.h"

#include "app/desktop/PhoneScreens.h"
#include "engine/platform/Bridge.h"
#include "shell/sdk/AdvertisingProxy.h"

namespace Desktop {

using Shell::AdvertisingProxy;

Json DesktopAds::Call(const std::string& method, const Json& arguments) {
    if (method == "isReadyRewardAd" || method == "isReadyInterstitial") return IsReady();
    if (method == "getCountry") return Country();

    if (method == "initialize") {
        for (const Format format : {Reward, Interstitial}) Reply(format, "Loaded", "test");
        LearnCountry(StandIns::I().Country.Seconds);
    } else if (method == "showRewardAds") {
        ShowFullScreen(Reward, arguments.at(0));
    } else if (method == "showInterstitialAds") {
        ShowFullScreen(Interstitial, arguments.at(0));
    } else if (method == "showBanner") {
        ShowBanner();
    } else if (method == "hideBanner") {
        Destroy(_banner);
    } else if (method == "OpenAdsWebLink") {
        Bridge::Reply(AdvertisingProxy::ObjectName, "OnAdsWebLinkClose");
    }
    return nullptr;
}

bool DesktopAds::IsReady() {
    return StandIns::I().Ads != AdAnswer::None;
}

// Empty while the answer is still on its way: with a delay of 2 seconds, the text appears 2
// seconds after initialize. Without a delay it is known from the start.
std::string DesktopAds::Country() const {
    const LateAnswer& country = StandIns::I().Country;
    return _knowsCountry || country.Seconds <= 0 ? country.Text : "";
}

Task<> DesktopAds::LearnCountry(float seconds) {
    if (seconds > 0) co_await Delay(seconds);
    _knowsCountry = true;
}

void DesktopAds::Reply(Format format, const char* event, std::string text) {
    Bridge::Reply(AdvertisingProxy::ObjectName, std::string(format.Replies) + event, std::move(text));
}

// The placement is taken by value because the coroutine may go on after the caller's arguments are
// gone.
Task<> DesktopAds::ShowFullScreen(Format format, std::string placement) {
    if (!IsReady()) {
        // An ad that is not ready closes with "fail" and sends no Show or Impression before it.
        Reply(format, "Close", ToJsonText(Shell::AdResponseConfig{"fail"}));
        co_return;
    }
    Reply(format, "Show", placement);
    ReportImpression(format, placement);

    // Ok counts as watched without a card, and Ask leaves it to the card's result.
    bool watched = StandIns::I().Ads == AdAnswer::Ok;
    if (StandIns::I().Ads == AdAnswer::Ask) watched = co_await PhoneScreens::ShowTestAd(format.Rewarded);
    Reply(format, "Close", ToJsonText(Shell::AdResponseConfig{watched ? "succ" : "skip"}));
    // Announces the next ad, as initialize did for the first.
    Reply(format, "Loaded", "test");
}

void DesktopAds::ShowBanner() {
    // A banner that is already up stays, and the repeated call sends no replies.
    if (_banner || !IsReady()) return;
    _banner = PhoneScreens::ShowTestBanner();
    Reply(Banner, "Loaded", "test");
    ReportImpression(Banner, "");
}

void DesktopAds::ReportImpression(Format format, const std::string& placement) const {
    const Shell::AdImpressionData impression{
        .AdUnit = format.Unit, .Country = Country(), .Placement = placement, .AdNetwork = "Test", .Precision = "exact"};
    Reply(format, "Impression", ToJsonText(impression));
}

}  // namespace Desktop
