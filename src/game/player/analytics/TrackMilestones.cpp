// The part of TrackLogic that tells the attribution channels how far a player has come.
#include "engine/storage/Prefs.h"
#include "game/player/DB.h"
#include "game/player/analytics/TrackLogic.h"
#include "shell/analytics/TrackEvent.h"
#include "shell/sdk/AdvertisingProxy.h"
#include "shell/sdk/AppsflyerSDK.h"
#include "shell/sdk/FacebookSDK.h"
#include "shell/sdk/VHUtils.h"

namespace HotFix::TrackLogic {
namespace {

using Shell::FacebookSDK;
using Shell::TrackEvent;
using Shell::TrackPlatform;

// These lists are searched for an exact match, so a count between two entries sends no milestone:
// level 10 and level 15 do, level 12 does not.
constexpr std::array af_level_counts{1,  2,  3,  4,  5,  6,  7,   8,   9,   10,  15,  20,  25,  30,  35,  40,
                                     45, 50, 60, 70, 80, 90, 100, 130, 150, 180, 200, 250, 300, 400, 500, 800};
constexpr std::array af_ad_reward_counts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 18, 20, 25, 40, 80};
constexpr std::array af_ad_inster_counts{1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 50, 80};

// Thresholds are floats, like an impression's revenue, so that one impression of exactly that amount reaches them.
constexpr std::pair<int, float> adRevenues[]{{1, 0.01f}, {2, 0.02f}, {3, 0.03f}, {5, 0.05f}};
// Each name is the event's name and also part of the saved key that marks it as sent, so renaming
// one would report it again.
constexpr std::pair<const char*, float> us_adRevenues[]{{"us_ad_revenue005", 0.05f}, {"us_ad_revenue01", 0.1f},
                                                        {"us_ad_revenue02", 0.2f},   {"us_ad_revenue03", 0.3f},
                                                        {"us_ad_revenue07", 0.7f},   {"us_ad_revenue11", 1.1f}};

// Stored on the device; under another key, the retention event could be sent a second time.
constexpr auto kOneDayKey = "Track_LocalData_OneDayEvent";

void SendToAppsflyer(std::string name) {
    TrackEvent::I().Track(std::move(name)).Send(TrackPlatform::Appsflyer);
}

void SendToFirebase(std::string name) {
    TrackEvent::I().Track(std::move(name)).Send(TrackPlatform::Firebase);
}

// Sends one milestone to three channels. For the series Level and count 15, Appsflyer gets
// af_Level_15, Facebook gets fb_Level_15, and `logToFirebase` builds its own name, Level_15.
// Nothing is remembered here, so the same count passed twice is sent twice.
void SendMilestone(std::string_view series, int count, std::span<const int> milestones, void (&logToFirebase)(int)) {
    if (std::ranges::find(milestones, count) == milestones.end()) return;
    const std::string name = fmt::format("{}_{}", series, count);
    SendToAppsflyer("af_" + name);
    FacebookSDK::LogAppEvent("fb_" + name);
    logToFirebase(count);
}

// True only the first time that it is asked about a key, over all starts.
bool ClaimOnce(const std::string& key) {
    if (Prefs::Has(key)) return false;
    Prefs::SetInt(key, 1);
    return true;
}

}  // namespace

void TrackOneDayUser() {
    // The database must be ready before the player is asked for, hence the order of the tests. A
    // call that comes too early leaves the mark unset, so a later one can still send.
    if (!DB::IsReady() || Prefs::GetInt(kOneDayKey) != 0 || !DB::User().IsOneDayUser()) return;
    SendToAppsflyer("af_oneday_retention");
    Prefs::SetInt(kOneDayKey, 1);
}

// Each start sends the general level event; the numbered one is added only at a milestone.
void TrackAF_Level(int level) {
    SendToAppsflyer("af_Level");
    FacebookSDK::LogAppEvent("fb_level");
    SendMilestone("Level", level, af_level_counts, LogFIRLevel);
}

void TrackAF_RewardAds() {
    SendToAppsflyer("af_AdRewardAD");
    // The stored counter already includes the current request and grows by one at a time, so it
    // cannot jump over a milestone.
    SendMilestone("AdRewardAD", DB::Track().RewardAdsCount, af_ad_reward_counts, LogFIRRewardVideo);
}

void TrackAF_InterstialAds() {
    SendToAppsflyer("af_InsertionADs");
    SendMilestone("InsertionADs", DB::Track().InsterAdsCount, af_ad_inster_counts, LogFIRInterstial);
}

void LogFIRLevel(int level) {
    SendToFirebase(Format("Level_{0}", level));
}

void LogFIRRewardVideo(int number) {
    SendToFirebase(Format("AdRewardAD_{0}", number));
}

void LogFIRInterstial(int number) {
    SendToFirebase(Format("InsertionADs_{0}", number));
}

void LogAdRevenue(const Shell::AdImpressionData& impressionData) {
    TrackAF_AdRevenue(impressionData.Revenue, impressionData.Country);
}

void TrackAF_AdRevenue(double revenue, const std::string& country) {
    // The total is raised first, so the impression that crosses a threshold also reports it.
    const double total = DB::Track().AdRevenue += revenue;
    for (const auto& [step, threshold] : adRevenues) {
        // The total is tested before the claim, as ClaimOnce marks its key at once. One large
        // impression can pass several steps: a first one of 0.035 sends ad_revenue001, 002 and
        // 003.
        if (total >= threshold && ClaimOnce(Format("AF_DB_Track_AdRevenue{0:D3}", step))) {
            FacebookSDK::LogAppEvent(Format("ad_revenue{0:D3}", step));
        }
    }

    // Decided for each impression, with the device's country standing in when the impression names
    // none. The total itself covers all countries, so earlier revenue from elsewhere counts toward
    // these thresholds.
    if (ToLower(country.empty() ? Shell::VHUtils::GetCountryCode() : country) != "us") return;
    for (const auto& [name, threshold] : us_adRevenues) {
        if (total >= threshold && ClaimOnce(std::string("AF_DB_Track_") + name)) {
            Shell::AppsflyerSDK::SendEvent(name, Json::object());
            FacebookSDK::LogAppEvent(name);
        }
    }
}

}  // namespace HotFix::TrackLogic
