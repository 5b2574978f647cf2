/// The way to the player's 26 saved tables: `DB::User().Level`, `DB::Shop().AddBuyShopNum(id)`. A field is written
/// the moment it is assigned, so nothing has to be saved when the app pauses or quits.
#pragma once

#include "game/player/tables/AI.h"
#include "game/player/tables/Challenge.h"
#include "game/player/tables/EconomyTables.h"
#include "game/player/tables/EventTables.h"
#include "game/player/tables/ProgressTables.h"
#include "game/player/tables/User.h"

namespace HotFix {

class DB {
public:
    /// Creates the tables and reads what was saved. Asking for a table before this throws.
    static void Init();
    static bool IsReady();

    static HotFix::AI& AI();
    static HotFix::ActivityData& ActivityData();
    static HotFix::AdReward& AdReward();
    static HotFix::BalloonChallenge& BalloonChallenge();
    static HotFix::BalloonPassData& BalloonPassData();
    static HotFix::BattlePassData& BattlePassData();
    static HotFix::BundleDBData& BundleDBData();
    static HotFix::Challenge& Challenge();
    static HotFix::Charts& Charts();
    static HotFix::DBBoosterData& DBBoosterData();
    static HotFix::DBScoreLeague& DBScoreLeague();
    static HotFix::DailyGift& DailyGift();
    static HotFix::Date& Date();
    static HotFix::Firework& Firework();
    static HotFix::Guide& Guide();
    static HotFix::HeartData& HeartData();
    static HotFix::InfiniteRewardData& InfiniteRewardData();
    static HotFix::LuckyWheel& LuckyWheel();
    static HotFix::PlaneRace& PlaneRace();
    static HotFix::PlayerTime& PlayerTime();
    static HotFix::RiseUp& RiseUp();
    static HotFix::Shop& Shop();
    static HotFix::TaskData& TaskData();
    static HotFix::Track& Track();
    static HotFix::TreasureData& TreasureData();
    static HotFix::User& User();
};

}  // namespace HotFix
