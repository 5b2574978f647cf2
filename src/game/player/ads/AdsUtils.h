/// The game's one door to rewarded videos, interstitials and the banner. It paces the interstitials, reports each
/// step to analytics, and always answers a request through its callback.
#pragma once

#include "game/player/ads/AdsPlayData.h"

namespace HotFix {

class AdsUtils {
public:
    // On the UI bus, under AdsUtils.
    static constexpr auto Event_ShowBanner = "eventShowBanner";
    static constexpr auto Event_HideBanner = "eventHideBanner";

    static AdsUtils& I();
    AdsUtils();

    bool IsReadyRewardAd() const;
    bool IsReadyInterstitial() const;

    /// The callback gets true only for a video watched to its end. Without a loaded one, a toast says so.
    void ShowRewardAds(AdPlacement placement, int level, Action<bool> callfunc);
    Task<bool> ShowRewardAdsAsync(AdPlacement placement, int level);
    /// The callback gets true after a completed ad, and at once when the pacing allows none.
    void ShowInterstitialAds(AdPlacement placement, Constant::MiniGameType miniGameType, int level,
                             Action<bool> callfunc = {});

    /// Does nothing for a player who has removed ads.
    void ShowBanner();
    void HideBanner();

    void ResetInterstitialCd() { _adsPlayData.ResetAllInterval(); }
    void ResetInGameInterstitialCd() { _adsPlayData.ResetInGameInterval(); }

private:
    void OnBannerImpression(const std::string& impression) const;

    AdsPlayData _adsPlayData;
    bool _isShowBanner = false;
};

}  // namespace HotFix
