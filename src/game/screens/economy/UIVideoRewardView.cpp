/*
 * Draws the rows from the reward table and from the progress that AdRewardMgr keeps. RefreshRows
 * sets the goods and the claim states; it runs on opening, after a claim and on the
 * VideoRewardRefresh event. ShowTimes runs on the timer and sets both countdowns and the free
 * row's cover. Both kinds of claim grant the goods, report to the manager and then redraw, in that
 * order, so that the rows show the new progress.
 */
#include "game/screens/economy/UIVideoRewardView.h"

#include "game/config/ConfigMgr.h"
#include "game/contracts/ScreenEvents.h"
#include "game/managers/AdRewardMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

constexpr int MaxItemCount = 5;

// The nodes of a row.
constexpr auto kClaimButton = "ClaimButtonFree";
constexpr auto kCover = "ClaimButtonFreeGray";
constexpr auto kCoverLabel = "ClaimButtonFreeGray/Layout";
constexpr auto kCoverTime = "ClaimButtonFreeGray/TimeText";
constexpr auto kClaimedMark = "Ok";

ItemPlacement PlacementOf(const TVideoReward& reward) {
    using enum ItemPlacement;
    constexpr std::array kById{videoReward_Free, videoReward_Ads1, videoReward_Ads2, videoReward_Ads3,
                               videoReward_Ads4};
    // IDs count from 1, so ID 3 gives index 2. An ID of 0 wraps round to a huge index, and the
    // single bound check turns it away too.
    const auto index = static_cast<size_t>(reward.ID - 1);
    return index < kById.size() ? kById[index] : None;
}

// Items is read as an item id followed by a count. A shorter list shows nothing and grants
// nothing.
bool HasGoods(const TVideoReward& reward) {
    return reward.Items.size() >= 2;
}

void ShowGoods(const Ref<Node>& row, const TVideoReward& reward) {
    if (!HasGoods(reward)) return;
    row->Find<Image>("CoinBar/Icon")->SetSprite(ItemSprite(reward.Items[0]));
    row->Find<Text>("CoinBar/CoinNum")->SetText(std::to_string(reward.Items[1]));
}

void GrantGoods(const TVideoReward& reward) {
    if (!HasGoods(reward)) return;
    const ItemID item = ToItem(reward.Items[0]);
    DB::User().AddItem(item, reward.Items[1], DB::User().Level, PlacementOf(reward));
    // Coins alone fly, matching the one counter this view pushes to the banner.
    if (item == ItemID::Coin) UITopBannerView::FlyItem(item);
}

// Uses the total hours, so 26 hours read "26:00:00" and do not start again at 2.
std::string ClockText(TimeSpan time) {
    return Format("{0}:{1:D2}:{2:D2}", static_cast<int>(time.TotalHours()), time.Minutes(), time.Seconds());
}

}  // namespace

void UIVideoRewardView::ParseComponentExt() {
    AddClickEvent(_btnClose, &UIVideoRewardView::OnClickClose);
    AddClickEvent(_freeRow->Find<Button>(kClaimButton), &UIVideoRewardView::OnClickFree);
}

void UIVideoRewardView::RegisterUIEvent() {
    AddEventListener<UIVideoRewardView>(ScreenEvents::VideoRewardRefresh.Name, {this, &UIVideoRewardView::RefreshRows});
}

void UIVideoRewardView::Refresh(const Args&) {
    RefreshRows();
    StartTimer();
    UITopBannerView::I()->Push({ETopBannerItem::Coin});
}

void UIVideoRewardView::RefreshRows() {
    // Table rows beyond the available nodes, or beyond five, are not drawn.
    const int rowCount = std::min(_itemLayer->ChildCount(), MaxItemCount);
    for (int index = 0; const TVideoReward& reward : Config().cfgTVideoReward) {
        if (index == rowCount) break;
        const Ref<Node> row = _itemLayer->Child(index++);
        if (reward.IsFree > 0) {
            // Remembered for OnClickFree, which has nothing to claim until a free reward has been
            // met here.
            _freeCfg = &reward;
            ShowGoods(_freeRow, reward);
        } else {
            ShowVideoRow(row, reward);
        }
    }
}

void UIVideoRewardView::ShowVideoRow(const Ref<Node>& row, const TVideoReward& reward) {
    ShowGoods(row, reward);
    row->Require(kCoverLabel)->SetActive(true);
    row->Require(kCoverTime)->SetActive(false);

    const Ref<Button> claim = row->Find<Button>(kClaimButton);
    // Rows are redrawn many times. Without this, handlers would pile up and one tap would start
    // several claims.
    claim->onClick.Clear();
    claim->onClick.Add({this, &UIVideoRewardView::ClaimVideo, &reward});

    // If 3 is due, rewards 1 and 2 show the claimed mark, 3 shows its open button, and from 4 on
    // the button lies under the cover.
    const int due = GlobalMgr::AdRewardMgr().CurrentReceiveId();
    row->Require(kClaimedMark)->SetActive(reward.ID < due);
    claim->GetNode()->SetActive(reward.ID >= due);
    row->Require(kCover)->SetActive(reward.ID > due);
}

void UIVideoRewardView::StartTimer() {
    _timer.EverySecond({this, &UIVideoRewardView::ShowTimes});
}

void UIVideoRewardView::ShowTimes() {
    const DateTime now = Clock::Now();
    // Counts down to the next midnight: at 22:30:00 it reads "1:30:00".
    _uiTxtTime->SetText(ClockText(now.Date().AddDays(1) - now));

    const TimeSpan untilFree = GlobalMgr::AdRewardMgr().TimeUntilNextReset();
    // MinValue stands for no wait at all, so the free reward can be claimed.
    const bool waiting = untilFree != TimeSpan::MinValue();
    _freeRow->Require(kCover)->SetActive(waiting);
    _freeRow->Require(kCoverTime)->SetActive(waiting);
    _freeRow->Require(kCoverLabel)->SetActive(!waiting);
    if (waiting) _freeRow->Find<Text>(kCoverTime)->SetText(ClockText(untilFree));
}

void UIVideoRewardView::OnClickFree() {
    if (!_freeCfg) return;
    GrantGoods(*_freeCfg);
    GlobalMgr::AdRewardMgr().FreeReward(_freeCfg->CD);
    RefreshRows();
    StartTimer();
}

Task<> UIVideoRewardView::ClaimVideo(const TVideoReward* reward) {
    SoundExtend::PlaySound(SoundId::Click);
    // Nothing is granted or recorded unless the ad call reports success.
    if (!co_await AdsUtils::I().ShowRewardAdsAsync(AdPlacement::ad_videoReward, DB::User().Level)) co_return;
    GrantGoods(*reward);
    GlobalMgr::AdRewardMgr().ADReward();
    // The view may have been closed during the video. The reward is granted all the same, and only
    // the redraw is left out.
    if (!IsDestroyed()) RefreshRows();
}

void UIVideoRewardView::OnClickClose() {
    UITopBannerView::I()->Pop();
    UIDialogManager::Instance().Close(this);
}

}  // namespace HotFix
