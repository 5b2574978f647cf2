/// The saved tutorial steps, login days and analytics counters.
#pragma once

#include "game/player/tables/PlayerTable.h"

namespace HotFix {

struct Guide : PlayerTable {
    StoredMap<std::string, int> Data{this, "data"};  // finished steps
};

/// Its times are Unix time stamps; 0 is not set.
struct PlayerTime : PlayerTable {
    Stored<std::int64_t> FirstLoginTime{this, "firstLoginTime"};
    Stored<std::int64_t> LastLoginTime{this, "lastLoginTime"};
    Stored<std::int64_t> LastDailyLoginTime{this, "lastDailyLoginTime"};
    Stored<int> TotalLoginDays{this, "totalLoginDays"};
    Stored<int> ContinuousLoginDays{this, "continuousLoginDays"};
    Stored<int> WeeklyLoginDays{this, "weeklyLoginDays"};
    Stored<int> MonthlyLoginDays{this, "monthlyLoginDays"};
};

struct Track : PlayerTable {
    Stored<int> OpenCount{this, "openCount"};
    Stored<bool> IsFirst{this, "isFirst", true};
    Stored<int> RewardAdsCount{this, "rewardAdsCount"};
    Stored<int> InsterAdsCount{this, "insterAdsCount"};
    Stored<double> AdRevenue{this, "adRevenue"};
    Stored<int> EntryLevelTile{this, "entryLevelTile"};  // the last level entered
};

/// Has no fields.
struct Date : PlayerTable {};

/// Has no fields: each task keeps a key of its own.
struct TaskData : PlayerTable {};

}  // namespace HotFix
