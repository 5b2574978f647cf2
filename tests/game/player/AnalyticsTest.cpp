/*
 * Calls the tracking functions and compares what reaches the phone with the exact event names,
 * parameter order and values that reports depend on. Game state is prepared first, because many
 * parameters, such as held items, hearts and the gray label, are read from the save and not passed
 * in. The later tests cover the attribution channels, whose milestones are remembered across
 * restarts so that they go out once.
 */
#include "game/player/analytics/TrackLogic.h"
#include "tests/game/player/PlayerTest.h"

namespace HotFix {
namespace {

class Analytics : public PlayerTest {
protected:
    /// An event's parameters in their order, as "key=value key=value".
    std::string Sent(std::string_view name) const {
        const Json parameters = phone->Tracked(name);
        StringList pairs;
        for (const auto& [key, value] : parameters.items()) {
            // Text goes in without the quotes that dump() would add; numbers and booleans appear
            // as in JSON.
            pairs.push_back(key + "=" + (value.is_string() ? value.get<std::string>() : value.dump()));
        }
        return fmt::to_string(fmt::join(pairs, " "));
    }
};

TEST_F(Analytics, EventsArriveWithTheirNamesAndParameters) {
    using namespace TrackLogic;
    DB::User().UserGrayLabel = 37;
    DB::User().SetIsOpenMusic(false);
    Give(ItemID::Hint, 5);
    // Takes 2 of the 5 hints, which gives use_item its old and new amounts and leaves the 3 that
    // level_start reports.
    DB::User().UseItem(ItemID::Hint, 2, 12, ItemPlacement::usehint);
    // Clears the count of hearts used, so that the one in level_victory belongs to the level
    // started below.
    HeartDataModel::Instance().ResetLevelUseHeart();

    const CostItems cost{{ItemID::Undo, 2}};
    // Start has to come before the infinite heart is given, since it reports 4 hearts, a plain
    // number. The float 0.1f must arrive as 0.1, without the digits that widening it to double
    // would bring.
    StartLevel_Balloon(12, "New", "Main", 0.1f, 180, 54, 10);
    Level_Operation(12, 3, 54, 10);
    QuitLevel_Balloon(12, "New", "Main", "home", cost, 1, 20, 54, 10);
    LevelVictory_Balloon(12, "New", "Main", cost, 1, 90, -2, 0.5f, 77, 54, 10, 103);
    LevelFail_Balloon(12, "New", "Main", cost, 1, 20, "Normal", -2, 54, 10);
    // Given between fail and revive on purpose: with infinite hearts running, the revive reports
    // heart=-1. It also sends get_item and heart_get, which are checked below.
    Give(ItemID::HeartInfinite, 30);
    ReviveLevel_Balloon(12, "New", "Main", "Video", cost, 1, 20, "Normal");
    ClickWatchVideo(AdPlacement::ad_level_failed, 12, true);
    TrackEventInfo("League", 2, "open", 7);
    OpenApp();

    const std::string level = "level_id=12 level_class=Main level_type=New ";
    const std::string common = "user_gray_label=37 res_ver=1";
    // The items in cost, here two undos, with zero for the kinds not spent. The level_start event
    // has the same keys but fills them with the amounts held.
    const std::string spent =
        " item_hint=0 item_undo=2 item_shuffle=0 item_freeze=0 item_rocket=0 item_hourglass=0 item_coin=0";
    // Events that are given no level, such as get_item and event_info, report level 1 and not the
    // 12 passed to the others.
    const std::pair<const char*, std::string> expected[]{
        {"level_start",
         level + "z_value=0.1 dyna_time=180 winning_streak_extra_time=10 balloon_num=54 heart=4 " + common +
             " item_hint=3 item_undo=0 item_shuffle=0 item_freeze=0 item_rocket=3 item_hourglass=3 item_coin=0"},
        {"level_operation", "level_id=12 interval_time=3 balloon_num=54 winning_streak_extra_time=10 " + common},
        {"level_quit",
         level + "left_balloon=20 revive_times=1 balloon_num=54 placement=home winning_streak_extra_time=10 " + common +
             spent},
        {"level_victory",
         level +
             "revive_times=1 get_star=90 dynamic_difficulty=-2 z_value=0.5 victory_time=77 balloon_num=54 "
             "winning_streak=0 winning_streak_extra_time=10 left_time=103 " +
             common + " use_heart=1" + spent},
        {"level_fail", level +
                           "revive_times=1 left_balloon=20 fail_type=Normal balloon_num=54 dynamic_difficulty=-2 "
                           "winning_streak_extra_time=10 " +
                           common + spent},
        {"level_revive", level + "left_balloons=20 revive_times=1 result=Video fail_type=Normal coin=0 " + common +
                             " heart=-1" + spent},
        {"use_item", "num=2 num_old=5 num_new=3 type=Hint placement=usehint level_id=12 " + common},
        {"get_item", "num=30 num_old=0 num_new=30 type=HeartInfinite placement=gm level_id=1 " + common},
        {"heart_get", "HeartType=101 HeartNum=30 level_id=1 Type=gm " + common},
        {"ads_reward_start", "placement=ad_level_failed ready=true level_id=12 " + common},
        {"event_info", "level_id=1 name=League phase=2 statue=open rank=7 " + common},
        {"start_login", common + " sound_statue=open music_statue=close"},
    };
    for (const auto& [name, parameters] : expected) EXPECT_EQ(Sent(name), parameters) << name;
    // The timer calls go to the phone under a name of their own, so they are counted apart from
    // the events.
    EXPECT_EQ(phone->Take("timeEvent").size(), 5u);
}

TEST_F(Analytics, MilestonesGoToEveryAttributionChannel) {
    // Level 12 sends just the general level event, while 15 is a milestone and adds an event with
    // the number in its name.
    TrackLogic::TrackAF_Level(12);
    TrackLogic::TrackAF_Level(15);
    TrackLogic::ClickInterstitial(AdPlacement::ad_game, 15, true);
    EXPECT_THAT(phone->Take("sendEvent"),
                ElementsAre("af_Level", "af_Level", "af_Level_15", "af_InsertionADs", "af_InsertionADs_1"));
    EXPECT_THAT(phone->Take("logAppEvent"), ElementsAre("fb_level", "fb_level", "fb_Level_15", "fb_InsertionADs_1"));
    // This channel gets the milestones without the general events.
    EXPECT_THAT(phone->Take("logEvent"), ElementsAre("Level_15", "InsertionADs_1"));
}

TEST_F(Analytics, EachRevenueThresholdIsReportedOnceEver) {
    // 0.025 passes the marks at 0.01 and 0.02 in one step, and both are sent.
    TrackLogic::TrackAF_AdRevenue(0.025, "");
    EXPECT_THAT(phone->Take("logAppEvent"), ElementsAre("ad_revenue001", "ad_revenue002"));
    Restart();
    // The saved total becomes 0.06, which passes 0.03 and 0.05. The two earlier marks are not sent
    // again after the restart.
    TrackLogic::TrackAF_AdRevenue(0.035, "");
    EXPECT_THAT(phone->Take("logAppEvent"), ElementsAre("ad_revenue003", "ad_revenue005"));
    // An empty country falls back to the phone's. The total goes to 0.12, past 0.05 and 0.1, and
    // the us_ names are remembered apart from the plain ones, so the mark at 0.05 is sent once
    // more under its us_ name.
    phone->country = "US";
    TrackLogic::TrackAF_AdRevenue(0.06, "");
    // A country passed in lower case counts as the same one, and this amount reaches no further
    // mark.
    TrackLogic::TrackAF_AdRevenue(0.01, "us");
    EXPECT_THAT(phone->Take("logAppEvent"), ElementsAre("us_ad_revenue005", "us_ad_revenue01"));
    EXPECT_THAT(phone->Take("sendEvent"), ElementsAre("us_ad_revenue005", "us_ad_revenue01"));
}

TEST_F(Analytics, RetentionIsReportedOnceOnTheDayAfterTheInstall) {
    DB::User().SaveInstallTime();
    // The install day itself must send nothing.
    TrackLogic::TrackOneDayUser();
    EXPECT_THAT(phone->Take("sendEvent"), IsEmpty());
    Restart(TimeSpan::FromDays(1));
    TrackLogic::TrackOneDayUser();
    // The second call on the same day must not send the event again.
    TrackLogic::TrackOneDayUser();
    EXPECT_THAT(phone->Take("sendEvent"), ElementsAre("af_oneday_retention"));
    // Two days after the install the user no longer counts as a one-day user.
    Restart(TimeSpan::FromDays(1));
    EXPECT_FALSE(DB::User().IsOneDayUser());
}

}  // namespace
}  // namespace HotFix
