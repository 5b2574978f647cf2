/*
 * Checks when AdsUtils lets an ad through and what it reports to its caller, to the player and to
 * the statistics. The phone object plays the device: it records calls by name, Take returns and
 * removes them, and CloseAd answers for an ad on screen. Suspend moves the clock on, which decides
 * whether the next interstitial is due.
 */
#include "framework/events/UIEvent.h"
#include "game/player/ads/AdsUtils.h"
#include "tests/game/player/PlayerTest.h"

namespace HotFix {
namespace {

using enum AdPlacement;

class Ads : public PlayerTest {
protected:
    void Tune(ConfigMgr& config) override {
        TConstant& constants = config.cfgTConstant;
        // Interstitials begin above this level: 10 gets none and 11 does.
        constants.InterstitalLevel = 10;
        constants.InterstitalCD = 60;
        constants.InterstitalLevel2 = 30;
        constants.InterstitalCD2 = 45;
        // The ad_game placement begins above a level of its own, so level 11 gets none there.
        constants.InterstitalLevel3 = 11;
        // Pairs of a level and the seconds between ad_game ads from that level on. Below the first
        // pair, at level 19, the tests expect 300.
        constants.InterstitalGameCds = {{20, 120}, {50, 90}};
    }

    /// Asks for an interstitial, and closes it if one comes. Either way the caller must be told to go on.
    bool Shows(AdPlacement placement) {
        // Empty until the callback runs, so the check below fails both for a false answer and for
        // none.
        std::optional<bool> answer;
        AdsUtils::I().ShowInterstitialAds(placement, {}, DB::User().Level, [&](bool done) { answer = done; });
        // Take removes the recorded call, so the next Shows doesn't see it again.
        const bool shown = !phone->Take("showInterstitialAds").empty();
        if (shown) CloseAd("Interstitial", "succ");
        EXPECT_EQ(answer, true);
        return shown;
    }
};

TEST_F(Ads, TheSpacingFollowsTheLevelAndThePlacement) {
    struct Case {
        int level;
        AdPlacement placement;
        int seconds;
    };
    for (const auto& [level, placement, seconds] : {Case{11, ad_revive_quit, 60},
                                                    {29, ad_revive_quit, 60},
                                                    {30, ad_revive_quit, 45},
                                                    {19, ad_game, 300},
                                                    {20, ad_game, 120},
                                                    {50, ad_game, 90}}) {
        DB::User().Level = level;
        AdsUtils::I().ResetInterstitialCd();
        // One second short must refuse, the full time must show, and the third try must refuse
        // because the ad just shown restarted the clock.
        Suspend(seconds - 1);
        EXPECT_FALSE(Shows(placement)) << level;
        Suspend(1);
        EXPECT_TRUE(Shows(placement)) << level;
        EXPECT_FALSE(Shows(placement)) << level;
    }

    // Longer than the spacings above, so what refuses from here on is the level or the removal of
    // ads and not the clock.
    Suspend(999);
    DB::User().Level = 10;
    EXPECT_FALSE(Shows(ad_revive_quit));
    DB::User().Level = 11;
    EXPECT_FALSE(Shows(ad_game));
    DB::User().NoAds = true;
    EXPECT_FALSE(Shows(ad_revive_quit));
}

TEST_F(Ads, TheClockStartsWithTheInstallAndSurvivesARestart) {
    DB::User().Level = 11;
    EXPECT_FALSE(Shows(ad_revive_quit));
    Suspend(60);
    // An interstitial would be due by now, but a watched reward ad restarts the same clock.
    const Task<bool> watched = AdsUtils::I().ShowRewardAdsAsync(ad_more_coin, 11);
    CloseAd("Reward", "succ");
    EXPECT_TRUE(watched.Result());

    // The 50 seconds of the restart and the 10 after it add up to the spacing of 60, so the time
    // of the last ad must have been saved.
    Restart(TimeSpan::FromSeconds(50));
    EXPECT_FALSE(Shows(ad_revive_quit));
    Suspend(10);
    EXPECT_TRUE(Shows(ad_revive_quit));
}

TEST_F(Ads, AnAdAtTheLevelsEndSparesTheWayToTheNextOnce) {
    DB::User().Level = 11;
    AdsUtils::I().ResetInterstitialCd();
    Suspend(60);
    EXPECT_TRUE(Shows(ad_level_complete));
    Suspend(60);
    EXPECT_FALSE(Shows(ad_level_complete_nextlevel));
    // Shows without further waiting, so the refusal before came from the ad at the level's end,
    // used up that exception and left the clock alone.
    EXPECT_TRUE(Shows(ad_level_complete_nextlevel));
}

TEST_F(Ads, WithNothingLoadedTheAnswerIsNoAndNoClockMoves) {
    DB::User().Level = 11;
    AdsUtils::I().ResetInterstitialCd();
    Suspend(60);
    phone->adsReady = false;
    std::vector<bool> answers;
    AdsUtils::I().ShowRewardAds(ad_more_coin, 11, [&](bool done) { answers.push_back(done); });
    AdsUtils::I().ShowInterstitialAds(ad_revive_quit, {}, 11, [&](bool done) { answers.push_back(done); });
    // Both callbacks must answer before the calls return, and the toast checked next is expected
    // once for the two requests.
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(TakeShown(), ElementsAre("toast 10345"));
    EXPECT_EQ(phone->Tracked("ads_reward_start")["ready"], false);
    EXPECT_EQ(DB::Track().RewardAdsCount + DB::Track().InsterAdsCount, 0);

    phone->adsReady = true;
    // Needs no new wait, because the failed attempt didn't restart the clock.
    EXPECT_TRUE(Shows(ad_revive_quit));
}

TEST_F(Ads, ABannerImpressionIsRevenueOnlyWhileTheBannerIsHidden) {
    int announced = 0;
    UIEvent::AddEventListener<AdsUtils>(AdsUtils::Event_ShowBanner, [&] { ++announced; });
    const auto impression = [&] {
        // Plays the message from the device side; the frame that follows lets the game handle it.
        Bridge::Reply(Shell::AdvertisingProxy::ObjectName, "OnBannerImpression", R"({"Revenue": 0.01})");
        app.Frames();
    };
    AdsUtils::I().ShowBanner();
    impression();
    AdsUtils::I().HideBanner();
    DB::User().NoAds = true;
    // With ads removed the banner stays hidden although the event is still announced, and the
    // impression now counts as revenue.
    AdsUtils::I().ShowBanner();
    impression();
    EXPECT_EQ(announced, 2);
    // The revenue passes through a float, so the sum is compared with 0.01f widened to double and
    // not with 0.01.
    EXPECT_EQ(DB::Track().AdRevenue, double{0.01f});
    EXPECT_THAT(phone->Take("logAppEvent"), ElementsAre("ad_revenue001"));
}

TEST_F(Ads, TheAccountAtTheAdsServiceIsASettingOfTheApp) {
    // Laid over the app's own settings before the constants are read, so the values checked must
    // come from this file.
    app.Overlay("AdsWebLinkSetting.json",
                R"({"Host": "https://ads.example", "Pid": 4021, "AppKey": "0a1b2c3d4e5f60718293a4b5c6d7e8f9"})");
    EXPECT_EQ(Constant::AdsPid(), 4021);
    EXPECT_EQ(Constant::AdsAppKey(), "0a46fc85654be9ab03e7805a8788162e");
}

}  // namespace
}  // namespace HotFix
