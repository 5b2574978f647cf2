/// The battle pass: each won level gives a star, and each completed pass level a free and a premium reward. The premium
/// track is bought for one period and also raises the lives maximum. A closed pass waits until all is claimed.
#pragma once

#include "game/managers/events/ActivityBase.h"
#include "game/managers/events/ClaimedIds.h"

namespace HotFix {

class BattlePassActivity : public ActivityBase {
public:
    // Rows of the store table.
    static constexpr int PremiumBuyId = 70001;
    static constexpr int UltimateBuyId = 70002;

    BattlePassActivity();

    /// A row of TLuckyStarReward, from 1.
    int CurLevel() const;
    int CurLevelExp() const;
    int CurLevelExpLimit() const;
    bool IsReachMaxLevel() const;
    /// Completes one level at most; what is left over moves on with the next call.
    void AddExp(int exp);
    /// The last level whose unlocking the screen has played; -1 at first.
    int LastShowLevel() const;
    void ShowLevelUp();

    static bool IsBuyPremium();
    void BuyPremium();
    /// Five levels at once, and the premium track.
    void BuyUltimate();

    // "Normal" is the free track and "Adv" the premium one.
    bool IsClaimedNormalReward(int id) const { return _claimedNormal.Contains(id); }
    bool IsClaimedAdvReward(int id) const { return _claimedAdv.Contains(id); }
    bool CheckEnableClaimNormal(int id) const { return IsCompleted(id) && !IsClaimedNormalReward(id); }
    bool CheckEnableClaimAdv(int id) const { return IsBuyPremium() && IsCompleted(id) && !IsClaimedAdvReward(id); }
    bool HasUnClaimNormalReward() const;
    bool HasUnClaimAdvReward() const;
    bool HasUnClaimReward() override { return HasUnClaimNormalReward() || HasUnClaimAdvReward(); }
    /// Item id to total count of all that can be claimed now.
    OrderedMap<int, int> GetEnableClaimRewardList() const;

    // Each grants a level's reward once. The caller sees to it that the level is completed.
    void ClaimNormalReward(int id);
    void ClaimAdvReward(int id);
    void ClaimAllReward();

    bool ShowClaim() override { return false; }
    bool HasProgress() override { return true; }
    float GetProgress() override;

private:
    void SetUp() override;
    void OnJoin() override;
    void OnClose() override { StopListeningForWins(); }
    void OnReset() override;
    void OnGameVictory(const GameStatisticsData&) override;

    bool IsCompleted(int id) const;

    ClaimedIds _claimedNormal;
    ClaimedIds _claimedAdv;
};

}  // namespace HotFix
