/// The chest chain: each period offers the chests of TInfiniteReward, free, for an ad or for money, strictly in order.
/// The event closes with its last chest.
#pragma once

#include "game/managers/events/ActivityBase.h"

namespace HotFix {

struct InfiniteChest : Object {
    explicit InfiniteChest(const TInfiniteReward& row) : Id(row.ID), Config(&row) {}

    bool IsVideoChest() const { return Config->IsVideo == 1; }
    bool IsPurchaseType() const { return Config->PurchaseType != 0; }
    std::string ToString() const;

    int Id;
    bool IsLocked = true;    // the screen unlocks each chest as its turn comes
    bool IsClaimed = false;  // in this run of the app; CurrentChestId is what is saved
    const TInfiniteReward* Config;
};

class InfiniteRewardActivity : public ActivityBase {
public:
    // On the global bus.
    static constexpr auto EVENT_PLAYER_JOIN = "INIFINITE_REWARD_CLAIM_FIRST_CHEST";
    static constexpr auto EVENT_CLAIM_CHEST = "INIFINITE_REWARD_CLAIM_CHEST";

    Event<Ref<InfiniteChest>> OnClaimedChest;

    InfiniteRewardActivity() : ActivityBase(EActivityType::InfiniteReward) {}

    /// The next chest to claim.
    int CurrentChestId() const;
    void SetCurrentChestId(int id);
    /// By ascending id.
    const std::vector<Ref<InfiniteChest>>& ChestList() const { return _chestList; }
    /// Empty when there is no such chest.
    Ref<InfiniteChest> GetChest(int id) const;
    /// Grants the current chest; any other id is ignored.
    void ClaimChest(int id);

private:
    void SetUp() override;
    void OnOpen() override;
    bool CheckCloseable() override { return !GetChest(CurrentChestId()) || ActivityBase::CheckCloseable(); }

    void BuildChain();

    std::vector<Ref<InfiniteChest>> _chestList;
};

}  // namespace HotFix
