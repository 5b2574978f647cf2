/*
 * Passes ad requests to AdvertisingProxy and turns the status text that comes back on closing into
 * a bool for the caller. A request that the pacing lets through first asks whether an ad is
 * loaded, reports that answer to TrackLogic, and only then shows the ad. Closing either kind of
 * full-screen ad resets the interstitial intervals, so a rewarded video affects that pacing too.
 * Impressions arrive apart from this, through the listeners registered in the constructor.
 */
#include "game/player/ads/AdsUtils.h"

#include "framework/events/UIEvent.h"
#include "game/contracts/Screens.h"
#include "game/player/DB.h"
#include "game/player/analytics/TrackLogic.h"
#include "shell/sdk/AdvertisingProxy.h"

namespace HotFix {
namespace {

using Shell::AdvertisingProxy;

constexpr auto kCompleted = "succ";
constexpr auto kNoVideoText = "10345";

// An empty text is dropped before it reaches the JSON parser, as it holds no impression to
// convert.
void ReportImpression(const std::string& impression) {
    if (!impression.empty()) TrackLogic::LogAdRevenue(FromJson<Shell::AdImpressionData>(Json::parse(impression)));
}

}  // namespace

AdsUtils& AdsUtils::I() {
    return Single<AdsUtils>();
}

AdsUtils::AdsUtils() {
    AdvertisingProxy::RegisterRewardListener({}, ReportImpression);
    AdvertisingProxy::RegisterInterstitialListener({}, ReportImpression);
    // This listener captures the object itself, which therefore has to live as long as the
    // registration.
    AdvertisingProxy::RegisterBannerListener({}, [this](const std::string& text) { OnBannerImpression(text); });
}

bool AdsUtils::IsReadyRewardAd() const {
    return AdvertisingProxy::IsReadyRewardAd();
}

bool AdsUtils::IsReadyInterstitial() const {
    return AdvertisingProxy::IsReadyInterstitial();
}

void AdsUtils::ShowRewardAds(AdPlacement placement, int level, Action<bool> callfunc) {
    const bool ready = IsReadyRewardAd();
    TrackLogic::ClickWatchVideo(placement, level, ready);
    if (!ready) {
        callfunc(false);
        Screens::I().Toast(kNoVideoText);
        return;
    }
    // The finish event is sent whatever the status, so it counts closed videos and not completed
    // ones.
    const auto onClosed = [=, this](const std::string& status) {
        ResetInterstitialCd();
        callfunc(status == kCompleted);
        TrackLogic::FinishWatchVideo(placement, level);
    };
    AdvertisingProxy::ShowRewardAds(onClosed, NameOf(placement));
}

Task<bool> AdsUtils::ShowRewardAdsAsync(AdPlacement placement, int level) {
    // ShowRewardAds answers `done` on both of its paths, so the task also ends, with false, when
    // no video is loaded.
    return WhenCalled<bool>([&](Action<bool> done) { ShowRewardAds(placement, level, done); });
}

void AdsUtils::ShowInterstitialAds(AdPlacement placement, Constant::MiniGameType miniGameType, int level,
                                   Action<bool> callfunc) {
    // The pacing comes before the readiness check and the tracking, so a held-back request leaves
    // no event.
    if (!_adsPlayData.IsReady(placement, miniGameType)) return callfunc(true);

    const bool ready = IsReadyInterstitial();
    TrackLogic::ClickInterstitial(placement, level, ready);
    if (!ready) return callfunc(false);

    // Set only when an ad is about to show; the early returns above leave it as it was.
    if (placement == AdPlacement::ad_level_complete) _adsPlayData.LevelFinishStatus = true;
    const auto onClosed = [=, this](const std::string& status) {
        ResetInterstitialCd();
        callfunc(status == kCompleted);
        TrackLogic::FinishInterstitial(placement, level);
    };
    AdvertisingProxy::ShowInterstitialAds(onClosed, NameOf(placement));
}

void AdsUtils::ShowBanner() {
    if (DB::User().NoAds) return;
    _isShowBanner = true;
    AdvertisingProxy::ShowBanner();
    UIEvent::DispatchEvent<AdsUtils>(Event_ShowBanner);
}

void AdsUtils::HideBanner() {
    _isShowBanner = false;
    AdvertisingProxy::HideBanner();
    UIEvent::DispatchEvent<AdsUtils>(Event_HideBanner);
}

void AdsUtils::OnBannerImpression(const std::string& impression) const {
    if (_isShowBanner) {
        UIEvent::DispatchEvent<AdsUtils>(Event_ShowBanner);
    } else {
        ReportImpression(impression);
    }
}

}  // namespace HotFix
