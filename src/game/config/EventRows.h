/// Rows of the tables of live events and tasks. A reward grid has one row [item id, count] an item.
#pragma once

#include "game/config/Columns.h"

namespace HotFix {

/// The schedule of a live event, keyed by its EActivityType.
struct TActivity {
    RECORD(TActivity);
    FIELD(int, ID);
    FIELD(std::string, Name);
    FIELD(int, Type);
    FIELD(int, JoinType);  // 1: joining starts a personal run
    FIELD(int, Duration);  // minutes of a personal run
    FIELD(int, PushLevel);
    FIELD(int, MeetLevel);
    FIELD(int, UnlockLevel);
    FIELD(std::string, BaseDay);  // first day of the calendar, "yyyy/M/d"
    FIELD(int, CyclePeriod);      // days; 0: one endless cycle
    FIELD(int, CycleStart);       // first open day of a cycle, from 1
    FIELD(int, Days);
    FIELD(int, InfiniteHeart);  // minutes of infinite lives for joining
};

/// The texts and art of a live event, keyed by its EActivityType.
struct TActivityRes {
    RECORD(TActivityRes);
    FIELD(int, ID);
    FIELD(std::string, Name);
    FIELD(int, IconPosType);  // 1: left column of the home screen
    FIELD(std::string, EventName);
    FIELD(std::string, IconPrefab);
    FIELD(std::string, EventDesc);
    FIELD(std::string, LoseDes);
    FIELD(std::string, InfoPrefebName);
    FIELD(std::string, TileNameIcon);
    FIELD(std::string, AddScoreIcon);
    FIELD(std::string, StartViewIcon);
};

/// One stage of an all-time task.
struct TAllTimeTask {
    RECORD(TAllTimeTask);
    FIELD(int, ID);
    FIELD(int, TaskType);
    FIELD(int, Order);
    FIELD(int, TaskRank);
    FIELD(int, IsReset);  // 0: progress carries over from the stage before
    FIELD(int, TaskNum);
    FIELD(std::string, TaskDesc);
    FIELD(IntList, Items);
    FIELD(std::string, Atlas);
    FIELD(std::string, Image);
};

/// One weekly task.
struct TWeeklyTask {
    RECORD(TWeeklyTask);
    FIELD(int, ID);
    FIELD(int, TaskType);
    FIELD(int, Order);
    FIELD(int, TaskNum);
    FIELD(std::string, TaskDesc);
    FIELD(IntList, Items);
    FIELD(std::string, Atlas);
    FIELD(std::string, Image);
};

/// One level of the three balloon passes.
struct TCollectBalloonReward {
    RECORD(TCollectBalloonReward);
    FIELD(int, ID);
    FIELD(int, Rank);
    FIELD(int, Balloon_1);
    FIELD(IntGrid, Items_1);
    FIELD(int, Balloon_2);
    FIELD(IntGrid, Items_2);
    FIELD(int, Balloon_3);
    FIELD(IntGrid, Items_3);
};

/// One level of the battle pass.
struct TLuckyStarReward {
    RECORD(TLuckyStarReward);
    FIELD(int, ID);
    FIELD(int, Rank);
    FIELD(int, Star);
    FIELD(IntGrid, RareItems);  // the premium track
    FIELD(IntGrid, Items);
    FIELD(int, NormalRewardChestLevel);
    FIELD(int, AdvRewardChestLevel);
};

/// One chest of the infinite chain.
struct TInfiniteReward {
    RECORD(TInfiniteReward);
    FIELD(int, ID);
    FIELD(int, Day);
    FIELD(int, Rank);  // 1: locked until the event reaches Day
    FIELD(int, IsChestView);
    FIELD(int, IsVideo);
    FIELD(int, PurchaseType);  // the TStore row that opens it; 0: none
    FIELD(IntList, ItemType);
    FIELD(IntList, ItemNum);
    FIELD(std::string, Atlas);
    FIELD(std::string, Icon);
    FIELD(std::string, SkeletonAsset);
};

/// The reward of a band of ranks in one league tier.
struct TLeagueReward {
    RECORD(TLeagueReward);
    FIELD(int, ID);
    FIELD(int, LeagueType);
    FIELD(IntList, Rank);  // [first, last]
    FIELD(IntGrid, Items);
};

/// The reward of a band of ranks in the charts.
struct TRankReward {
    RECORD(TRankReward);
    FIELD(int, ID);
    FIELD(int, Rank);  // the last rank that earns it
    FIELD(IntGrid, Items);
};

/// The seed score of one simulated player of the charts.
struct TRankScore {
    RECORD(TRankScore);
    FIELD(int, ID);
    FIELD(int, Score);
};

/// One step of the rise-up ladder.
struct TRiseUp {
    RECORD(TRiseUp);
    FIELD(int, ID);
    FIELD(int, TargetKeys);  // counted from the foot of the ladder
    FIELD(IntGrid, Rewards);
    FIELD(std::string, ChestAtlas);
    FIELD(std::string, ChestCloseImg);
    FIELD(std::string, ChestOpenImg);
};

/// One kind of gem of the treasure dig.
struct THiddenTempleGem {
    RECORD(THiddenTempleGem);
    FIELD(int, ID);
    FIELD(IntList, Size);  // [width, height] in cells
    FIELD(std::string, Icon);
    FIELD(std::string, IconFrame);
    FIELD(std::string, IconShadow);
};

/// One board of the treasure dig.
struct THiddenTempleMap {
    RECORD(THiddenTempleMap);
    FIELD(int, ID);
    FIELD(IntList, Size);    // [columns, rows]
    FIELD(IntGrid, MapCfg);  // rows [gem kind, column, row]
};

/// The trophy of a daily-challenge month, keyed 1 to 12.
struct TChallengeStarBoxReward {
    RECORD(TChallengeStarBoxReward);
    FIELD(int, ID);
    FIELD(std::string, Rewards);  // sprite of the month's trophy
};

}  // namespace HotFix
