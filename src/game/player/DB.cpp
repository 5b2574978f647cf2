/*
 * Creates the player's tables through DBServlet and hands out references to them. One macro list
 * generates both the members and the accessors, so a table added there also needs its declaration
 * in DB. Init must come before the first accessor call.
 */
#include "game/player/DB.h"

#include "core/db/DBServlet.h"

// The tables in the order in which they are created and read.
// clang-format off
#define PLAYER_TABLES(X) \
    X(AI) X(ActivityData) X(AdReward) X(BalloonChallenge) X(BalloonPassData) X(BattlePassData) X(BundleDBData) \
    X(Challenge) X(Charts) X(DBBoosterData) X(DBScoreLeague) X(DailyGift) X(Date) X(Firework) X(Guide) \
    X(HeartData) X(InfiniteRewardData) X(LuckyWheel) X(PlaneRace) X(PlayerTime) X(RiseUp) X(Shop) X(TaskData) \
    X(Track) X(TreasureData) X(User)
// clang-format on

namespace HotFix {
namespace {

using VFramework::Core::DBServlet;

struct Tables {
#define TABLE_MEMBER(Name) HotFix::Name& Name = DBServlet::I().Create<HotFix::Name>();
    PLAYER_TABLES(TABLE_MEMBER)
};

struct State {
    std::optional<Tables> tables;
};

Tables& LoadedTables() {
    auto& tables = Single<State>().tables;
    if (!tables) throw std::logic_error("a player table was asked for before DB::Init");
    return *tables;
}

}  // namespace

void DB::Init() {
    // The tables must exist before the load, which has nothing to fill without them.
    Single<State>().tables.emplace(Tables{});
    DBServlet::I().LoadLocalData();
}

bool DB::IsReady() {
    // True as soon as the tables exist, which is before LoadLocalData has returned.
    return Single<State>().tables.has_value();
}

#define TABLE_ACCESSOR(Name)        \
    Name& DB::Name() {              \
        return LoadedTables().Name; \
    }
PLAYER_TABLES(TABLE_ACCESSOR)

}  // namespace HotFix
