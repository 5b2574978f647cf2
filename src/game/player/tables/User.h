/// The player's profile: settings, main progress and the inventory. Every change of an item is saved, then announced
/// as GlobalEvent::EVENT_ITEM_UPDATE, then reported to analytics for the level `curLevel`.
#pragma once

#include "game/contracts/GlobalEvent.h"
#include "game/player/tables/PlayerTable.h"

namespace HotFix {

struct User : PlayerTable {
    Stored<bool> Install{this, "install", true};   // the starting items are still to be granted
    Stored<int> InstallTime{this, "installTime"};  // the UTC day as yyyymmdd; 0: unknown
    Stored<std::string> Name{this, "name", "You"};
    Stored<std::int64_t> Token{this, "token"};
    Stored<bool> BModifyName{this, "bModifyName"};
    Stored<bool> BVibrate{this, "bVibrate", true};
    Stored<bool> BSound{this, "bSound", true};
    Stored<bool> BMusic{this, "bMusic", true};
    Stored<int> Level{this, "level", 1};               // the main level to play next
    StoredMap<std::string, int> Items{this, "items"};  // by the item's name
    Stored<bool> NoAds{this, "noAds"};
    StoredMap<int, std::int64_t> MiniGameLastRVTime{this, "miniGameLastRVTime", {{0, 0}, {1, 0}, {2, 0}}};
    Stored<int> StarStep{this, "starStep", 1};  // the next star chest
    Stored<int> RankSocre{this, "rankSocre"};
    StoredMap<int, std::string> ArchiveLevelData{this, "archiveLevelData"};  // unfinished levels, by LevelType
    Stored<int> Intelligence{this, "intelligence"};                          // all-time points
    Stored<int> LastIntelligence{this, "lastIntelligence"};                  // as last shown
    DBList<int> ShowReviewList{this, "showReviewList"};
    Stored<bool> HasShownReview{this, "hasShownReview"};
    Stored<int> DynamicDiffculty{this, "dynamicDiffculty"};
    Stored<int> LevelStars{this, "levelStars"};  // won and not yet credited
    Stored<bool> IsPayUser{this, "isPayUser"};
    Stored<int> LevelCoins{this, "levelCoins"};  // won and not yet credited
    Stored<int> LevelChest{this, "levelChest"};  // the row of a level chest won and not yet claimed, or 0
    Stored<std::int64_t> LastPushNoAdsTime{this, "lastPushNoAdsTime"};
    Stored<int> BackGroundId{this, "backGroundId", -1};
    Stored<std::int64_t> LastPayTime{this, "lastPayTime", -1};
    Stored<std::string> SetupAppVer{this, "setupAppVer"};  // the app's version at the first start
    Stored<int> UserGrayLabel{this, "userGrayLabel", -1};  // the test bucket, 0 to 99
    Stored<std::string> MainLevelDynamicHistory{this, "mainLevelDynamicHistory"};
    Stored<int> MainLevelFailCountWithTimeOut{this, "mainLevelFailCountWithTimeOut"};

    int GetItemNum(ItemID id) const;
    bool IsEnough(ItemID id, int number) const { return GetItemNum(id) >= number; }
    // These three never leave a count below 0.
    void AddItem(ItemID id, int number, int curLevel, ItemPlacement placement);
    void AddItemForceRefresh(ItemID id, int number, int curLevel, ItemPlacement placement);
    void UseItem(ItemID id, int number, int curLevel, ItemPlacement placement);
    /// Sets a count outright and announces nothing.
    void SetItem(ItemID id, int number, int curLevel, ItemPlacement placement);

    /// Hands the saved switches to the sound manager; their setters keep it in step from then on.
    void InitSound() const;
    bool IsOpenMusic() const { return BMusic; }
    bool IsOpenSound() const { return BSound; }
    void SetIsOpenMusic(bool open);
    void SetIsOpenSound(bool open);

    void WriteLevelArchiveData(int levelType, std::string data);

    void SaveInstallTime();
    /// True throughout the UTC day after the install.
    bool IsOneDayUser() const;
    static int DayToInt(DateTime date);
    static DateTime IntToDate(int dayKey);

private:
    void ChangeItem(const GlobalEvent::UpdateItemEventParams& change);
};

}  // namespace HotFix
