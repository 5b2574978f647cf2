/// The saved state of lives, boosters, gifts, offers and purchases.
#pragma once

#include "game/player/tables/PlayerTable.h"

namespace HotFix {

/// The daily video ladder. Its dates are date-time texts; empty is the earliest date.
struct AdReward : PlayerTable {
    Stored<std::string> NextReceiveDate{this, "nextReceiveDate"};
    Stored<int> CurrentReceiveID{this, "currentReceiveID"};
    Stored<std::string> ADLastReceiveDate{this, "aDLastReceiveDate"};
};

/// The timed offers.
struct BundleDBData : PlayerTable {
    StoredMap<int, std::int64_t> CreateTime{this, "createTime"};  // the active offers
    DBList<int> ListBuyBundleType{this, "listBuyBundleType"};     // one BundleType a purchase
    Stored<std::int64_t> LastReBuyCreateTime{this, "lastReBuyCreateTime", -1};
    Stored<int> ReBuyCreateIndex{this, "reBuyCreateIndex"};
    Stored<int> BundleScore{this, "bundleScore", -1};
    Stored<std::int64_t> LastLoginTime{this, "lastLoginTime", -1};
    StoredMap<int, std::int64_t> PushTime{this, "pushTime"};  // when each offer last popped up

    /// Forgets an active offer.
    void RemoveCreateTimeKey(int id) {
        if (CreateTime.Remove(id)) PushTime.Remove(id);
    }
};

struct DBBoosterData : PlayerTable {
    Stored<int> WinningStreak{this, "winningStreak"};
    StoredMap<int, std::int64_t> BoosterLimitEndTime{this, "boosterLimitEndTime"};    // by the timed item's id
    StoredMap<int, bool> BoosterItemSelecteStatus{this, "boosterItemSelecteStatus"};  // chosen in the picker
};

struct DailyGift : PlayerTable {
    Stored<std::int64_t> LastRewardGiftTime{this, "lastRewardGiftTime"};
    Stored<int> CurDailyGift{this, "curDailyGift"};  // the next gift's row
};

struct HeartData : PlayerTable {
    Stored<int> CurrentHeart{this, "currentHeart", -1};
    Stored<std::int64_t> LastFreeAddHeartTime{this, "lastFreeAddHeartTime",
                                              -1};  // start of the running refill; -1: idle
    Stored<std::int64_t> InfiniteheartEndTime{this, "infiniteheartEndTime", -1};
    Stored<bool> IsFirstFreeBuy{this, "isFirstFreeBuy", true};
    Stored<int> HeartMax{this, "heartMax", -1};
};

struct LuckyWheel : PlayerTable {
    Stored<int> RewardIndex{this, "rewardIndex", -1};  // the row in use; -1: draw one
    Stored<int> FreeGoal{this, "freeGoal"};            // wins toward the free spin
    Stored<std::string> InstallFreeSpinVersion{this, "installFreeSpinVersion"};
    Stored<int> DrawnSlot{this, "drawnSlot", -1};  // won by a spin whose prize has not landed yet; -1: none
};

struct Shop : PlayerTable {
    StoredMap<int, int> Data{this, "data"};  // purchases by TStore row

    int GetBuyShopNum(int id) const { return Data.ValueOr(id); }
    void AddBuyShopNum(int id) { Data.Set(id, GetBuyShopNum(id) + 1); }
};

}  // namespace HotFix
