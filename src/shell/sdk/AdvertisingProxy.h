/// Shows rewarded ads, interstitials and the banner through the native ad mediation. The callback of a show runs at
/// most once, when the ad closes; showing again before that replaces it. Listener lists only grow.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

/// The text of a close reply.
struct AdResponseConfig {
    RECORD(AdResponseConfig);
    FIELD(std::string, Status);
};

/// The text of an impression reply, which listeners receive unread.
struct AdImpressionData {
    RECORD(AdImpressionData);
    FIELD(std::string, AuctionId);
    FIELD(std::string, AdUnit);
    FIELD(std::string, Country);
    FIELD(std::string, AB);
    FIELD(std::string, SegmentName);
    FIELD(std::string, Placement);
    FIELD(std::string, AdNetwork);
    FIELD(std::string, InstanceName);
    FIELD(std::string, InstanceId);
    FIELD(float, Revenue);
    FIELD(std::string, Precision);
    FIELD(float, LifetimeRevenue);
    FIELD(std::string, EncryptedCPM);
};

class AdvertisingProxy {
public:
    using Callback = Action<const std::string&>;

    static constexpr char ObjectName[] = "AdvertisingProxy";
    static constexpr char CountryKey[] = "Local.Data.Ads.Country";

    /// Only the first call has an effect.
    static void Initialize(const std::string& adsParams, const std::string& adsNative);

    /// `callfunc` gets the status of the close reply; it is empty when the reply holds none.
    static void ShowRewardAds(Callback callfunc, const std::string& placement);
    static bool IsReadyRewardAd();
    static void ShowInterstitialAds(Callback callfunc, const std::string& placement);
    static bool IsReadyInterstitial();
    static void ShowBanner();
    static void HideBanner();
    /// This platform has no native ads.
    static void ShowNativeAd(Vec2 /*start*/, Vec2 /*end*/) {}
    static void RemoveNativeAd() {}
    static void OpenAdsWebLink(int pid, const std::string& appKey, Callback onAdsWebLinkAction);

    /// What the mediation knows now; may be empty.
    static std::string GetCountry();
    /// The stored country code, else the device's, else "Empty".
    static std::string GetCountryPro();

    /// Called once, when the next ad of that kind appears.
    static void SetRewardShowCallback(Callback callback);
    static void SetInterstitialShowCallback(Callback callback);

    /// An empty callback is left out.
    static void RegisterRewardListener(Callback onLoadedCallFunc, Callback onImpressionCallFunc);
    static void RegisterInterstitialListener(Callback onLoadedCallFunc, Callback onImpressionCallFunc);
    static void RegisterBannerListener(Callback onLoadedCallFunc, Callback onImpressionCallFunc);
};

}  // namespace Shell
