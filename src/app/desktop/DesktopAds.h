/// Stands in for the ad mediation, with the replies of a real one. A full-screen ad is a card marked as a test ad, and
/// the banner is a strip along the bottom edge. They earn nothing.
#pragma once

#include "app/desktop/StandIns.h"
#include "engine/scene/Node.h"

namespace Desktop {

class DesktopAds {
public:
    /// Answers a call of the native ads class.
    Json Call(const std::string& method, const Json& arguments);

private:
    struct Format {
        /// The start of the names of its replies.
        const char* Replies;
        const char* Unit;
        bool Rewarded = false;
    };

    static constexpr Format Reward{"OnRewardAd", "REWARDED", true};
    static constexpr Format Interstitial{"OnInterstitialAd", "INTER", false};
    static constexpr Format Banner{"OnBanner", "BANNER", false};

    static bool IsReady();
    static void Reply(Format format, const char* event, std::string text);

    /// What the mediation knows of the country by now.
    std::string Country() const;
    Task<> LearnCountry(float seconds);

    Task<> ShowFullScreen(Format format, std::string placement);
    void ShowBanner();
    void ReportImpression(Format format, const std::string& placement) const;

    bool _knowsCountry = false;
    Ref<Node> _banner;
};

}  // namespace Desktop
