/*
 * Leads from the choice of a box to the claimed gift. A click closes this dialog and opens a chest
 * at the box's position, filled from the current row of the login reward table. Saved progress
 * moves on only in the chest's claim callback, through MarkGiftTaken.
 */
#include "game/screens/economy/UIDailyGiftView.h"

#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/screens/shared/UIUniversalChestView.h"

namespace HotFix {
namespace {

constexpr std::array kBoxChests{EChestType::DailyGift_Blue, EChestType::DailyGift_Red, EChestType::DailyGift_Green};
constexpr int kFirstGift = 1;
constexpr int kVideoMultiple = 5;

std::string BoxName(size_t index) {
    return fmt::format("uiBtnGift{}", index + 1);
}

/// After the last gift the table begins again.
const TLoginReward& NextGift() {
    // MarkGiftTaken may save a number past the table's end. If the rows ran from 1 to 7, claiming
    // gift 7 would save 8, and the next lookup would find no row and go back to 1.
    if (!Config().cfgTLoginReward.Find(DB::DailyGift().CurDailyGift())) DB::DailyGift().CurDailyGift = kFirstGift;
    return Config().cfgTLoginReward.At(DB::DailyGift().CurDailyGift());
}

void MarkGiftTaken() {
    DailyGift& saved = DB::DailyGift();
    saved.LastRewardGiftTime = Clock::Now().Ticks;
    saved.CurDailyGift = saved.CurDailyGift + 1;
    // Sent after the saved data has changed, so listeners already see the new state.
    UIEvent::DispatchEvent<UIDailyGiftView>(UIDailyGiftView::EVENT_REWARD_GIFT);
}

void OpenGift(EChestType look, Vec3 boxPosition) {
    UIUniversalChestParam chest;
    chest.ChestType = look;
    chest.BeforeFlyInPosition = {boxPosition.x, boxPosition.y, -1};
    chest.BeforeFlyInScale = 0.2f;
    chest.IsAutoOpen = true;
    chest.IsForceOpen = true;
    chest.RewardMultiTimes = kVideoMultiple;
    chest.ClaimBtnType = EClaimBtnType::Button;
    chest.TrackDoubleRvPlacement = AdPlacement::ad_loginreward_mutiplex;
    chest.TrackNormalGetCoinPoint = ItemPlacement::logingift;
    chest.AddRewards(NextGift().Items);
    // It captures nothing, because this dialog has been closed by the time the chest is claimed.
    chest.CallBack_OnClaimSuccess = [] { MarkGiftTaken(); };
    UIUniversalChestView::Open(chest);
}

}  // namespace

void UIDailyGiftView::ParseComponentExt() {
    AddClickEvent(_uiBtnClose, &UIDailyGiftView::OnClickClose);
    for (size_t index = 0; index < kBoxChests.size(); ++index) {
        AddClickEvent(_gifts->Find<Button>(BoxName(index)), {this, &UIDailyGiftView::OnClickGift, index});
    }
}

void UIDailyGiftView::Refresh(const Args& args) {
    _source = args.Find<std::string>(0).value_or("");
}

void UIDailyGiftView::OnClickGift(size_t index) {
    // Only the first click counts; a second one, on whichever box, would open another chest.
    if (std::exchange(_isClaimed, true)) return;
    // Read before Close, while the box is sure to be there.
    const Vec3 boxPosition = _gifts->Require(BoxName(index))->Position();
    UIDialogManager::Instance().Close(this);
    OpenGift(kBoxChests.at(index), boxPosition);
}

void UIDailyGiftView::OnClickClose() {
    UIDialogManager::Instance().Close(this);
}

}  // namespace HotFix
