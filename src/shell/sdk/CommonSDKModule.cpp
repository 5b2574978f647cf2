/*
 * Starts the SDKs one after another in a single task, with the consent request in the middle. The
 * tracking manager is made before that request, because OnConsent looks it up. Ads are started
 * from OnConsent and not from the sequence itself. ThinkingAnalytics starts ahead of AppsFlyer,
 * whose conversion reply is recorded there.
 */
#include "shell/sdk/CommonSDKModule.h"

#include "shell/analytics/TrackEvent.h"
#include "shell/sdk/AppsflyerSDK.h"
#include "shell/sdk/AttTrackMgr.h"
#include "shell/sdk/FacebookSDK.h"
#include "shell/sdk/FirebaseSDK.h"
#include "shell/sdk/GoogleUserMessagingPlatform.h"
#include "shell/sdk/MaxSDK.h"
#include "shell/sdk/ThinkingAnalyticsSDK.h"
#include "shell/sdk/VHUtils.h"

namespace Shell {
namespace {

using ConsentStatus = GoogleUserMessagingPlatform::ConsentStatus;

// Starts ads whatever the status is. The tracking request needs an answer, and the consent string
// is watched only after Consent, not after Success.
void OnConsent(ConsentStatus status) {
    CommonSDKModule::InitializeAdsSDK();
    const bool answered = status == ConsentStatus::Consent || status == ConsentStatus::Success;
    if (answered && AttTrackMgr::I()) AttTrackMgr::I()->Request();
    if (status == ConsentStatus::Consent) FirebaseSDK::MonitorConsentString();
}

/// Records which campaign brought the install.
void OnConversionData(const std::string& conversionData) {
    if (conversionData.empty()) return;
    // A reply without "media_source" counts as "Organic"; one whose value is not text is recorded
    // as null.
    const Json source = Json::parse(conversionData).value("media_source", Json("Organic"));
    TrackEvent::I()
        .Track("")
        .Add("Source", source.is_string() ? source : Json())
        .UserSet(TrackPlatform::ThinkingAnalytics);
}

}  // namespace

Task<> CommonSDKModule::InitSDK() {
    VHUtils::Initialize();
    AttTrackMgr::Initialize();
    FirebaseSDK::Initialize(false);
    co_await GoogleUserMessagingPlatform::RequestConsentInfo(OnConsent);
    if (AttTrackMgr::I()) co_await AttTrackMgr::I()->WaitAttRequest();
    ThinkingAnalyticsSDK::Initialize();
    AppsflyerSDK::Initialize({.OnConversionDataSuccess = OnConversionData});
    FacebookSDK::Initialize();
    co_await NextFrame();
}

void CommonSDKModule::InitializeAdsSDK() {
    MaxAndroidSDK::Initialize();
}

}  // namespace Shell
