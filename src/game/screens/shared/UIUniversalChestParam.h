/// Describes a chest to UIUniversalChestView: its look, what it holds, the bonus it offers and whom to tell.
#pragma once

#include "game/contracts/Constant.h"
#include "game/contracts/Placements.h"

namespace HotFix {

ENUM(EChestType, Butterfly_Sliver, Butterfly_Golden, Butterfly_Platinum, AdChest, PassLevel, LuckyWheel, DailyChallenge,
     DailyTask, Painting, BlockKey, PassLevelStar, RedChest, BlueChest, Chest1, Chest2, Chest3, Chest4, DailyGift_Blue,
     DailyGift_Red, DailyGift_Green, Box_1 = 1001, Box_2, Box_3, Box_4, RankChest_1 = 2001, RankChest_2, RankChest_3,
     RankChest_4);

/// The claim control of a chest without a bonus: "tap to claim", or a button.
enum class EClaimBtnType { Text, Button };

struct UIUniversalChestParam {
    Constant::MiniGameType GameType{};
    int Level = -1;  // sent with every credit and ad request
    bool IsAutoOpen = false;
    bool IsForceOpen = false;  // no close button while the chest waits to be opened
    bool IsAdReward = false;   // opening it by hand takes a video
    bool IsShowMask = true;
    bool FlyCoin = true;
    bool IncludeDouble = false;  // offers the multiplier bar
    int RewardMultiTimes = 1;    // above 1, and without the bar, offers this multiple
    float BeforeFlyInScale = 0.3f;
    Vec3 BeforeFlyInPosition{0};  // in the world; zero for no fly-in
    int64_t CooldownTime = 0;     // milliseconds until it opens without a video
    EChestType ChestType{};
    EClaimBtnType ClaimBtnType = EClaimBtnType::Button;
    AdPlacement TrackOpenRvPlacement = AdPlacement::None;
    AdPlacement TrackDoubleRvPlacement = AdPlacement::None;
    ItemPlacement TrackNormalGetCoinPoint{};
    ItemPlacement TrackDoubleGetCoinPoint{};
    IntList RewardItemIds{};
    IntList RewardItemNums{};
    Action<> CallBack_OnOpenSuccess{};
    Action<> CallBack_OnOpenFail{};
    Action<> CallBack_OnClaimSuccess{};  // the rewards have been credited
    Action<> CallBack_OnClosed{};

    /// Appends rows [item id, count] to the two lists.
    void AddRewards(const IntGrid& rewards) {
        for (const IntList& reward : rewards) {
            RewardItemIds.push_back(reward.at(0));
            RewardItemNums.push_back(reward.at(1));
        }
    }
};

}  // namespace HotFix
