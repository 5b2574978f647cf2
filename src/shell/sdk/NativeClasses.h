/// The full names of the classes of the native SDK layer, for the wrappers that call them and for whatever stands in
/// for that layer.
#pragma once

namespace Shell::NativeClasses {

inline constexpr char Ads[] = "com.varnholt.sdk.ads.common.AdvertisingProxy";
inline constexpr char Mediation[] = "com.varnholt.sdk.ads.max.MaxSDK";
inline constexpr char Consent[] = "com.varnholt.sdk.ads.common.GoogleUserMessagingPlatform";
inline constexpr char Appsflyer[] = "com.varnholt.sdk.appsflyer.AppsflyerSDK";
inline constexpr char Facebook[] = "com.varnholt.sdk.facebook.FacebookSDK";
inline constexpr char Firebase[] = "com.varnholt.sdk.firebase.FirebaseSDK";
inline constexpr char ThinkingAnalytics[] = "com.varnholt.sdk.thinkingAnalytics.ThinkingAnalyticsSDK";
inline constexpr char Common[] = "com.varnholt.sdk.framework.Common";
inline constexpr char Activity[] = "com.varnholt.sdk.framework.GameActivity";

}  // namespace Shell::NativeClasses
