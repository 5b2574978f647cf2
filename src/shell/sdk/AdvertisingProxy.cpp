/*
 * Passes ad requests to the native side and routes its replies back to the callbacks that wait for
 * them. A request stores its callback in the shared AdsState and then makes the native call. The
 * reply arrives through the bridge under ObjectName, where a receiver set up by ListenToReplies
 * looks into the same state. Initialize therefore has to run before an ad is shown, or the replies
 * find no receiver. Loaded and impression replies go to lists of listeners, while a show or close
 * reply uses up a single callback.
 */
#include "shell/sdk/AdvertisingProxy.h"

#include "core/settings/SettingsAsset.h"
#include "engine/platform/Bridge.h"
#include "engine/storage/Prefs.h"
#include "shell/sdk/NativeClasses.h"
#include "shell/sdk/SdkSettings.h"
#include "shell/sdk/VHUtils.h"

namespace Shell {
namespace {

using Callback = AdvertisingProxy::Callback;

/// Who waits for the replies about one kind of ad.
struct AdSlots {
    // The two events keep their listeners from reply to reply, unlike the two callbacks below,
    // which CallOnce empties.
    Event<const std::string&> Loaded;
    Event<const std::string&> Impression;
    Callback Show;
    Callback Close;

    void Register(Callback onLoaded, Callback onImpression) {
        if (onLoaded) Loaded.Add(std::move(onLoaded));
        if (onImpression) Impression.Add(std::move(onImpression));
    }
};

// The receivers hold references into this state, so it has to live as long as they can be called.
struct AdsState {
    bool Initialized = false;
    AdSlots Reward;
    AdSlots Interstitial;
    AdSlots Banner;
    Callback WebLinkClose;
};

AdsState& State() {
    return Single<AdsState>();
}

BridgeClass Native() {
    return {NativeClasses::Ads, BridgeTarget::GetInstance};
}

/// Empties the slot first, because the callback may show the next ad and so fill it again.
void CallOnce(Callback& slot, const std::string& text) {
    std::exchange(slot, nullptr)(text);
}

/// A reply that cannot be read still closes the ad, or the game would wait for ever.
std::string StatusOf(const std::string& closeReply) {
    // The false makes a parse error yield a discarded value instead of an exception. Looking up a
    // key in that, or in anything else that is not an object, finds nothing, so the status becomes
    // empty.
    const Json reply = Json::parse(closeReply, nullptr, false);
    const auto status = reply.find("Status");
    if (status == reply.end() || status->is_null()) return "";
    // A status that is not text is passed on as its JSON form, so the number 1 arrives as "1".
    return status->is_string() ? status->get<std::string>() : status->dump();
}

void Listen(const std::string& method, Bridge::Receiver receiver) {
    Bridge::Listen(AdvertisingProxy::ObjectName, method, std::move(receiver));
}

// Captures the event by reference and not its present listeners, so those registered after
// Initialize are reached too.
void PassToAll(const std::string& reply, const Event<const std::string&>& listeners) {
    Listen(reply, [&listeners](const std::string& text) { listeners(text); });
}

void ListenToReplies() {
    AdsState& ads = State();
    PassToAll("OnRewardAdLoaded", ads.Reward.Loaded);
    PassToAll("OnRewardAdImpression", ads.Reward.Impression);
    Listen("OnRewardAdShow", [&ads](const std::string& msg) { CallOnce(ads.Reward.Show, msg); });
    // The close callback gets just the status, whereas the show callback above gets the whole
    // message.
    Listen("OnRewardAdClose", [&ads](const std::string& msg) { CallOnce(ads.Reward.Close, StatusOf(msg)); });

    PassToAll("OnInterstitialAdLoaded", ads.Interstitial.Loaded);
    PassToAll("OnInterstitialAdImpression", ads.Interstitial.Impression);
    Listen("OnInterstitialAdShow", [&ads](const std::string& msg) { CallOnce(ads.Interstitial.Show, msg); });
    Listen("OnInterstitialAdClose",
           [&ads](const std::string& msg) { CallOnce(ads.Interstitial.Close, StatusOf(msg)); });

    PassToAll("OnBannerLoaded", ads.Banner.Loaded);
    PassToAll("OnBannerImpression", ads.Banner.Impression);
    // This callback stays in place after the call, until OpenAdsWebLink replaces it.
    Listen("OnAdsWebLinkClose", [&ads](const std::string& result) { ads.WebLinkClose(result); });
}

/// The mediation learns the country some time after its start; the first answer is kept for good.
Task<> PollCountry() {
    // A country stored in an earlier run ends the task here, before the native side is asked.
    if (!Prefs::GetString(AdvertisingProxy::CountryKey).empty()) co_return;
    std::string country;
    while ((country = AdvertisingProxy::GetCountry()).empty()) co_await Delay(1s);
    Prefs::SetString(AdvertisingProxy::CountryKey, country);
}

}  // namespace

void AdvertisingProxy::Initialize(const std::string& adsParams, const std::string& adsNative) {
    // Sets the flag and tests its old value in one step, so the receivers and the polling are not
    // started twice.
    if (std::exchange(State().Initialized, true)) return;
    // Comes before the native start, so that a reply sent during it already has a receiver.
    ListenToReplies();
    Native().Call("initialize", adsParams, adsNative);
    // Not awaited: Initialize returns while the polling goes on, once a second, until a country is
    // known.
    PollCountry();
}

void AdvertisingProxy::ShowRewardAds(Callback callfunc, const std::string& placement) {
    // Stored before the native call, so that even an immediate close reply finds it. The show
    // callback is a separate slot and is left as it is.
    State().Reward.Close = std::move(callfunc);
    Native().Call("showRewardAds", placement);
}

bool AdvertisingProxy::IsReadyRewardAd() {
    // Asked afresh on each call; the loaded replies do not feed a flag here.
    return Native().CallBool("isReadyRewardAd");
}

void AdvertisingProxy::ShowInterstitialAds(Callback callfunc, const std::string& placement) {
    State().Interstitial.Close = std::move(callfunc);
    Native().Call("showInterstitialAds", placement);
}

bool AdvertisingProxy::IsReadyInterstitial() {
    return Native().CallBool("isReadyInterstitial");
}

void AdvertisingProxy::ShowBanner() {
    Native().Call("showBanner");
}

void AdvertisingProxy::HideBanner() {
    Native().Call("hideBanner");
}

void AdvertisingProxy::OpenAdsWebLink(int pid, const std::string& appKey, Callback onAdsWebLinkAction) {
    State().WebLinkClose = std::move(onAdsWebLinkAction);
    const std::string host = LoadSettings<AdsWebLinkSetting>("AdsWebLinkSetting").Host;
    Native().Call("OpenAdsWebLink", fmt::format("{}/v1/spin/tml?pid={}&appk={}&did=", host, pid, appKey));
}

std::string AdvertisingProxy::GetCountry() {
    return Native().CallString("getCountry");
}

// Does not ask the mediation itself. Until PollCountry has stored an answer the device's code is
// used, so the result can change during a run.
std::string AdvertisingProxy::GetCountryPro() {
    std::string country = Prefs::GetString(CountryKey);
    if (country.empty()) country = VHUtils::GetCountryCode();
    return country.empty() ? "Empty" : country;
}

// Has to be set again for each ad that the caller wants to hear about, because the reply empties
// the slot.
void AdvertisingProxy::SetRewardShowCallback(Callback callback) {
    State().Reward.Show = std::move(callback);
}

void AdvertisingProxy::SetInterstitialShowCallback(Callback callback) {
    State().Interstitial.Show = std::move(callback);
}

void AdvertisingProxy::RegisterRewardListener(Callback onLoadedCallFunc, Callback onImpressionCallFunc) {
    State().Reward.Register(std::move(onLoadedCallFunc), std::move(onImpressionCallFunc));
}

void AdvertisingProxy::RegisterInterstitialListener(Callback onLoadedCallFunc, Callback onImpressionCallFunc) {
    State().Interstitial.Register(std::move(onLoadedCallFunc), std::move(onImpressionCallFunc));
}

void AdvertisingProxy::RegisterBannerListener(Callback onLoadedCallFunc, Callback onImpressionCallFunc) {
    State().Banner.Register(std::move(onLoadedCallFunc), std::move(onImpressionCallFunc));
}

}  // namespace Shell
