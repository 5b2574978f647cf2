/// The settings assets of the outside SDKs, each in the resource folder under its record's name. Those that nothing
/// reads at run time configure the native side when the app is packaged.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

struct ThinkingAnalyticsParam {
    RECORD(ThinkingAnalyticsParam);
    FIELD(std::string, AppKey);
    FIELD(std::string, ServerUrl);
};

struct ThinkingAnalyticsSetting {
    RECORD(ThinkingAnalyticsSetting);
    FIELD(ThinkingAnalyticsParam, Android);
    FIELD(ThinkingAnalyticsParam, iOS);
};

struct AppsflyerParam {
    RECORD(AppsflyerParam);
    FIELD(std::string, AppKey);
    FIELD(std::string, AppleID);
};

struct AppsflyerSetting {
    RECORD(AppsflyerSetting);
    FIELD(AppsflyerParam, Android);
    FIELD(AppsflyerParam, iOS);
};

struct FacebookSetting {
    RECORD(FacebookSetting);
    FIELD(std::string, AppID);
    FIELD(std::string, AppName);
    FIELD(std::string, Token);
    FIELD(std::vector<std::string>, QueriesSchemes);
    FIELD(std::vector<std::string>, URLIdentifierList);
};

/// The ad networks that the mediation can be packaged with.
ENUM(AdNetworkAdapter, Adcolony, Amazon, BidMachine, Bigo, Chartboost, Criteo, CSJ, Fyber, GoogleAdManager, GoogleAdMob,
     HyprMX, InMobi, IronSource, Liftoff, Line, Maio, Meta, Mintegral, MobileFuse, Moloco, MyTarget, Nend, Ogury,
     Pangle, Smaato, Tapjoy, Tencent, Verve, Yandex, Pubmatic_AppLovin);

struct MaxAndroidSetting {
    using Adapter = AdNetworkAdapter;

    RECORD(MaxAndroidSetting);
    FIELD(std::string, AppID);
    FIELD(std::string, RewardUnitId);
    FIELD(std::string, InterstitialUnitId);
    FIELD(std::string, BannerUnitId);
    FIELD(std::string, AdmobAppID);
    FIELD(std::vector<Adapter>, Adapters);
    FIELD(std::string, ApsAppId);
    FIELD(std::string, ApsVideoSlotUUID);
    FIELD(std::string, ApsInterstitialUUID);
    FIELD(std::string, ApsBannerUUID);
    FIELD(std::string, AppURL);
};

struct MaxiOSSetting {
    using Adapter = AdNetworkAdapter;

    RECORD(MaxiOSSetting);
    FIELD(std::string, AppID);
    FIELD(std::string, RewardAdUnitId);
    FIELD(std::string, InterstialAdUnitId);
    FIELD(std::string, BannerAdUnitId);
    FIELD(std::string, AdmobAppID);
    FIELD(std::vector<Adapter>, Adapters);
    FIELD(std::string, AppURL);
};

struct AdsWebLinkSetting {
    RECORD(AdsWebLinkSetting);
    /// The ad partner's web server, without a closing slash.
    FIELD(std::string, Host);
    /// The app's numeric id and its key of 32 letters and digits at the ads service.
    FIELD(int, Pid);
    FIELD(std::string, AppKey);
};

}  // namespace Shell
