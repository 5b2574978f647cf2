/// The saved state of the live events. A list of ids kept as text is joined with commas.
#pragma once

#include "game/player/tables/PlayerTable.h"

namespace HotFix {

/// What every event keeps, by EActivityType.
struct ActivityData : PlayerTable {
    StoredMap<int, std::int64_t> OpenTimeTicks{this, "openTimeTicks"};
    StoredMap<int, std::int64_t> EndTimeTicks{this, "endTimeTicks"};
    StoredMap<int, std::int64_t> JoinTimeTicks{this, "joinTimeTicks"};
    StoredMap<int, std::int64_t> JoinEndTimeTicks{this, "joinEndTimeTicks"};
    StoredMap<int, int> State{this, "state"};
    StoredMap<int, int> PushState{this, "pushState"};
    StoredMap<int, bool> IntroduceStatus{this, "introduceStatus"};                  // its introduction was shown
    StoredMap<int, bool> ActivityStartPushStatus{this, "activityStartPushStatus"};  // its start card was shown
};

struct BalloonChallenge : PlayerTable {
    Stored<int> SelfTotalScore{this, "selfTotalScore"};
    Stored<float> LastShowTime{this, "lastShowTime"};  // hours since joining
    Stored<bool> HasUnclaimedReward{this, "hasUnclaimedReward"};
    Stored<bool> NeedSeeLoseView{this, "needSeeLoseView"};
};

/// The three balloon passes, each with the same six fields.
struct BalloonPassData : PlayerTable {
    Stored<int> NewCurLevel_1{this, "newCurLevel_1"};
    Stored<int> NewCurLevelExp_1{this, "newCurLevelExp_1"};
    Stored<std::string> NewClaimedNormalRewardList_1{this, "newClaimedNormalRewardList_1"};
    Stored<int> NewLastShowLevel_1{this, "newLastShowLevel_1", -1};
    Stored<int> NewShowLevelExp_1{this, "newShowLevelExp_1"};
    Stored<std::int64_t> NewDoubleCollectEndTime_1{this, "newDoubleCollectEndTime_1"};

    Stored<int> NewCurLevel_2{this, "newCurLevel_2"};
    Stored<int> NewCurLevelExp_2{this, "newCurLevelExp_2"};
    Stored<std::string> NewClaimedNormalRewardList_2{this, "newClaimedNormalRewardList_2"};
    Stored<int> NewLastShowLevel_2{this, "newLastShowLevel_2", -1};
    Stored<int> NewShowLevelExp_2{this, "newShowLevelExp_2"};
    Stored<std::int64_t> NewDoubleCollectEndTime_2{this, "newDoubleCollectEndTime_2"};

    Stored<int> NewCurLevel_3{this, "newCurLevel_3"};
    Stored<int> NewCurLevelExp_3{this, "newCurLevelExp_3"};
    Stored<std::string> NewClaimedNormalRewardList_3{this, "newClaimedNormalRewardList_3"};
    Stored<int> NewLastShowLevel_3{this, "newLastShowLevel_3", -1};
    Stored<int> NewShowLevelExp_3{this, "newShowLevelExp_3"};
    Stored<std::int64_t> NewDoubleCollectEndTime_3{this, "newDoubleCollectEndTime_3"};
};

struct BattlePassData : PlayerTable {
    Stored<int> CurLevel{this, "curLevel", 1};
    Stored<int> CurLevelExp{this, "curLevelExp"};
    Stored<std::string> ClaimedNormalRewardList{this, "claimedNormalRewardList"};
    Stored<std::string> ClaimedAdvRewardList{this, "claimedAdvRewardList"};
    Stored<int> LastShowLevel{this, "lastShowLevel", -1};
    Stored<bool> IsBuyPremium{this, "isBuyPremium"};
};

struct Charts : PlayerTable {
    StoredMap<std::int64_t, int> TotalBotScoreDic{this, "totalBotScoreDic"};  // by token
    Stored<int> WeeklySelfScore{this, "weeklySelfScore"};
    Stored<bool> HasUnclaimedReward{this, "hasUnclaimedReward"};
    Stored<int> CloseSelfScore{this, "closeSelfScore"};  // the weekly score at the last close
};

struct DBScoreLeague : PlayerTable {
    Stored<int> PlayerWinCount{this, "playerWinCount"};            // wins in a row
    Stored<std::string> ScoreLeagueData{this, "scoreLeagueData"};  // JSON, owned by the league
};

struct Firework : PlayerTable {
    Stored<int> SelfTotalScore{this, "selfTotalScore"};
    Stored<bool> HasUnclaimedReward{this, "hasUnclaimedReward"};
    Stored<bool> NeedSeeLoseView{this, "needSeeLoseView"};
};

struct InfiniteRewardData : PlayerTable {
    Stored<int> CurrentChestId{this, "currentChestId", 1};
};

struct PlaneRace : PlayerTable {
    Stored<int> SelfTotalScore{this, "selfTotalScore"};
    Stored<std::int64_t> OpenTime{this, "openTime"};
    Stored<std::int64_t> EndTime{this, "endTime"};
    Stored<bool> IsClaim{this, "isClaim"};
    Stored<float> LastShowTime{this, "lastShowTime"};  // hours since the start
    Stored<bool> IsShowLose{this, "isShowLose"};
};

struct RiseUp : PlayerTable {
    Stored<int> CollectId{this, "collectId"};  // the step being filled
    Stored<int> CollectCount{this, "collectCount"};
    Stored<int> ShowId{this, "showId"};  // the step last displayed
    Stored<int> ShowCount{this, "showCount"};
    Stored<std::string> ClaimedIds{this, "claimedIds"};
};

struct TreasureData : PlayerTable {
    Stored<int> CurLevel{this, "curLevel"};    // the current map; 0: none
    DBList<int> OpenIndex{this, "openIndex"};  // the cells dug
    DBList<int> ClaimRewardLevel{this, "claimRewardLevel"};
    StoredMap<int, int> CollectedGem{this, "collectedGem"};  // gem to the slot that it filled
    Stored<bool> IsGuided{this, "isGuided"};

    /// Leaves the current map. The claimed rewards are kept.
    void ResetData() {
        CollectedGem.Clear();
        OpenIndex.Clear();
        CurLevel = 0;
    }
};

}  // namespace HotFix
