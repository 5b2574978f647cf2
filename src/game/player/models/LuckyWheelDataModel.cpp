/*
 * Runs a prize wheel whose state is partly saved and partly in memory. The chosen filling, the
 * drawn slot and the win count are saved, while the prizes and the weights of the slots still to
 * win are rebuilt by GetRewardPool. That call has to come first: drawing reads the weights and
 * granting reads the prizes.
 */
#include "game/player/models/LuckyWheelDataModel.h"

#include "engine/platform/Device.h"
#include "framework/events/Global.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "shell/motion/UExtentions.h"

namespace HotFix {
namespace {

// A saved row that an update has taken out of the table is replaced like an unset one.
const TNewLuckyWheel& CurrentFilling() {
    const auto& table = Config().cfgTNewLuckyWheel;
    // A reference to the saved field, so assigning to it below stores the pick, and later calls
    // return the same row until a grant unsets it.
    auto& chosen = DB::LuckyWheel().RewardIndex;
    if (!table.Find(chosen)) chosen = table.Rows().at(Random::Range(0, table.Count())).ID;
    return table.At(chosen);
}

}  // namespace

void LuckyWheelDataModel::Init() {
    // Has to be set before the grant below, which compares FreeGoal with it to decide whether a
    // free spin was used.
    _freeGoalMax = Config().cfgTConstant.NewLuckyWheelGoal;
    LuckyWheel& saved = DB::LuckyWheel();
    // The game ended while a spin was turning: its prize was drawn and paid for, so it is granted now, before an
    // update's free spin, rather than drawn again.
    if (saved.DrawnSlot != kUnset) {
        // The prizes are not saved, and without them AddLuckyWheelReward would reject the slot as
        // out of range.
        GetRewardPool();
        AddLuckyWheelReward(saved.DrawnSlot);
        // The grant returns early for a slot outside the pool and leaves it saved, so it is
        // cleared here as well.
        saved.DrawnSlot = kUnset;
    }
    if (saved.InstallFreeSpinVersion() != Device::AppVersion()) {
        saved.InstallFreeSpinVersion = Device::AppVersion();
        saved.FreeGoal = _freeGoalMax;
    }
    Global::AddEventListener(GlobalEvent::GameVictory, {this, &LuckyWheelDataModel::OnGameVictory});
}

const std::vector<Ref<ItemData>>& LuckyWheelDataModel::GetRewardPool() {
    const TNewLuckyWheel& filling = CurrentFilling();
    for (const auto& old : std::exchange(_rewardPool, {})) ItemDataFactory::RecycleItemData(old);
    for (const IntList& slot : filling.Reward) {
        _rewardPool.push_back(ItemDataFactory::CreateItemData(slot.at(0), slot.at(1)));
    }
    _rewardWeight.clear();
    for (int slot = 0; slot < std::ssize(filling.Rate); ++slot) _rewardWeight[slot] = filling.Rate[slot];
    return _rewardPool;
}

int LuckyWheelDataModel::GetRewardIndex() {
    const int slot = Shell::UExtentions::Select(_rewardWeight);
    // A slot that won cannot be drawn again until the wheel is laid out afresh.
    _rewardWeight.erase(slot);
    DB::LuckyWheel().DrawnSlot = slot;
    return slot;
}

void LuckyWheelDataModel::AddLuckyWheelReward(int index) {
    if (index < 0 || index >= std::ssize(_rewardPool)) return;
    const Ref<ItemData> reward = _rewardPool[index];
    DB::User().AddItemForceRefresh(reward->ItemID, reward->Count, DB::User().Level, ItemPlacement::lucky_wheel);
    DB::LuckyWheel().RewardIndex = kUnset;
    DB::LuckyWheel().DrawnSlot = kUnset;
    if (IsFreeSpin()) DB::LuckyWheel().FreeGoal = 0;
    DispatchEvent(LuckyWheelEvent::UpDateLuckyWheelStatus);
}

int LuckyWheelDataModel::LastCountOnFreeSpin() const {
    return _freeGoalMax - DB::LuckyWheel().FreeGoal;
}

bool LuckyWheelDataModel::Unlock() const {
    return DB::User().Level >= Config().cfgTConstant.UnLockLuckyWheel;
}

void LuckyWheelDataModel::OnGameVictory() {
    // Wins beyond the goal are not banked: with a goal of 3 the count goes 1, 2, 3 and then stays
    // at 3 until a spin resets it.
    DB::LuckyWheel().FreeGoal = std::min(DB::LuckyWheel().FreeGoal + 1, _freeGoalMax);
    DispatchEvent(LuckyWheelEvent::UpDateLuckyWheelStatus);
}

}  // namespace HotFix
