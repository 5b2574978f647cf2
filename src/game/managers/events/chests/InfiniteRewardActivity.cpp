/*
 * Offers a chain of reward chests built from the config table and claimed one at a time. Only
 * CurrentChestId is saved; the chest objects are rebuilt around it at start and at each opening.
 * ClaimChest grants the items, moves the id on and raises the events, and the activity can close
 * once no chest has the current id.
 */
#include "game/managers/events/chests/InfiniteRewardActivity.h"

#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/Grant.h"
#include "game/player/DB.h"

namespace HotFix {

namespace {
constexpr int kFirstChestId = 1;
}

std::string InfiniteChest::ToString() const {
    return fmt::format("Id = {0}, IsLocked = {1}, IsVideoChest = {2}, IsClaimed = {3}", Id, IsLocked, IsVideoChest(),
                       IsClaimed);
}

void InfiniteRewardActivity::SetUp() {
    if (IsOpen() || IsJoin()) BuildChain();
}

void InfiniteRewardActivity::OnOpen() {
    // Set before BuildChain, which unlocks the chest with the current id.
    SetCurrentChestId(kFirstChestId);
    BuildChain();
}

void InfiniteRewardActivity::BuildChain() {
    _chestList.clear();
    for (const auto* row : HotFix::Config().cfgTInfiniteReward.SortedById())
        _chestList.push_back(Make<InfiniteChest>(*row));
    if (const auto current = GetChest(CurrentChestId())) current->IsLocked = false;
}

int InfiniteRewardActivity::CurrentChestId() const {
    return DB::InfiniteRewardData().CurrentChestId;
}

void InfiniteRewardActivity::SetCurrentChestId(int id) {
    DB::InfiniteRewardData().CurrentChestId = id;
}

Ref<InfiniteChest> InfiniteRewardActivity::GetChest(int id) const {
    const auto found = std::ranges::find(_chestList, id, &InfiniteChest::Id);
    return found == _chestList.end() ? nullptr : *found;
}

void InfiniteRewardActivity::ClaimChest(int id) {
    const auto chest = GetChest(id);
    if (id != CurrentChestId() || !chest || chest->IsClaimed) return;
    if (id == kFirstChestId) Global::DispatchEvent(EVENT_PLAYER_JOIN);

    chest->IsClaimed = true;
    const TInfiniteReward& row = *chest->Config;
    // ItemNum is paired with ItemType by position and must be at least as long.
    for (size_t index = 0; index < row.ItemType.size(); ++index) {
        GrantWithFlight({{row.ItemType[index], row.ItemNum.at(index)}}, ItemPlacement::infinite_reward);
    }
    // Ids must run without gaps: after chest 3 comes 4, and if no chest has that id the chain
    // counts as finished.
    SetCurrentChestId(id + 1);

    OnClaimedChest(chest);
    Global::DispatchEvent(EVENT_CLAIM_CHEST);
    if (!GetChest(CurrentChestId())) CheckUpdateState();
}

}  // namespace HotFix
