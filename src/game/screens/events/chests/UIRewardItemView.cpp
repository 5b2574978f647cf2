/*
 * Draws one chest of the trail and takes the player through claiming it. RefreshUI has to run
 * first, as it stores the chest on which the later steps rely. A press then takes one of three
 * ways: a free chest is claimed at once, a video chest after its ad, and a paid one when the store
 * reports the purchase. Each successful claim ends in AfterClaim, which shrinks the button and
 * reports the event; moving the row is left to the page.
 */
#include "game/screens/events/chests/UIRewardItemView.h"

#include "core/Logger.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/IapManager.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/screens/economy/StoreRows.h"
#include "game/screens/events/chests/UIInfiniteRewardView.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

constexpr auto kTextFree = "19005";
constexpr float kFewItemsScale = 1.45f;

}  // namespace

void UIRewardItemView::ParseComponentExt() {
    AddClickEvent(_btnClaim, &UIRewardItemView::OnClickClaim);
    AddClickEvent(_detail, &UIRewardItemView::OnClickDetail);
    _chain = GlobalMgr::ActivityMgr().GetActivity<InfiniteRewardActivity>();
}

void UIRewardItemView::RefreshUI(Ref<InfiniteChest> chest) {
    _infiniteChest = chest;
    const TInfiniteReward& row = *chest->Config;
    const TStore* product = chest->IsPurchaseType() ? Config().cfgTStore.Find(row.PurchaseType) : nullptr;
    _text->SetText(product ? PriceOf(*product) : LangMgr::GetTxt(kTextFree));
    _uiVideo->SetActive(!chest->IsPurchaseType() && chest->IsVideoChest());
    _uiLock->GetNode()->SetActive(chest->Id != _chain->CurrentChestId());
    ShowContents(row);

    // A row of rank 1 for day 3 shows the timer instead of the button while the event is on day 2;
    // other ranks do not wait.
    const bool waitsForItsDay = row.Rank == 1 && _chain->CurrentDay() < row.Day;
    _btnClaim->GetNode()->SetActive(!waitsForItsDay);
    _timer->SetActive(waitsForItsDay);
    if (waitsForItsDay) RunTimer();
}

void UIRewardItemView::ShowContents(const TInfiniteReward& row) {
    const bool isChest = row.IsChestView == 1;
    _chest->SetActive(isChest);
    _items->SetActive(!isChest);
    if (!isChest) {
        ShowRewards(_items, ZipRewards(row.ItemType, row.ItemNum));
        _items->SetLocalScale(row.ItemType.size() <= 2 ? kFewItemsScale : 1);
    } else if (!row.Icon.empty()) {
        SetSprite(_imgChest, row.Icon);
    }
}

void UIRewardItemView::RunTimer() {
    const DateTime midnight = Clock::Now().Date().AddDays(1);
    // At midnight the same chest is refreshed again, which brings the button if its day has come
    // or starts the timer for another day.
    _untilMidnight.Start(_timerText, [midnight] { return midnight - Clock::Now(); },
                         {this, &UIRewardItemView::RefreshUI, _infiniteChest});
}

void UIRewardItemView::SetDark(bool dark) {
    constexpr float kRoomForLock = 22;
    const Color edge = (dark ? Color(82, 82, 82, 255) : Color(20, 83, 3, 255)) / 255.f;
    _uiDark->SetActive(dark);
    _text->GetNode()->SetLocalPosition({dark ? kRoomForLock : 0, 5, 0});
    _text->outlineColor = edge;
}

Task<> UIRewardItemView::PlayDropLockAni() {
    co_await WhileAlive(this);
    Root->SetAsLastSibling();
    _uiLock->Play();
    SetDark(false);
    // Leaves the lock half a second to fall before it is hidden.
    co_await Delay(500ms);
    _uiLock->GetNode()->SetActive(false);
}

void UIRewardItemView::OnClickClaim() {
    Logger::Log(Chest().ToString());
    if (Chest().IsLocked) return;
    if (Chest().IsPurchaseType()) return Buy();

    // Switched off first, so that a second press cannot start another ad or claim.
    ButtonExtend::SetInteractable(_btnClaim, false);
    if (Chest().IsVideoChest()) {
        AdsUtils::I().ShowRewardAds(AdPlacement::ad_infinite_reward, DB::User().Level,
                                    {this, &UIRewardItemView::OnAdEnded});
    } else {
        Claim();
    }
}

void UIRewardItemView::Buy() {
    // Only the first press subscribes, so that repeated presses do not add further listeners.
    if (!std::exchange(_awaitsPurchase, true))
        Listen(Global::Dispatcher(), GlobalEvent::IapSuccess, {this, &UIRewardItemView::OnPurchaseSucceed});
    IapManager::I().Purchase(std::to_string(Chest().Config->PurchaseType));
}

// The event can concern another product, so its ID is compared with the one this chest is sold
// under.
void UIRewardItemView::OnPurchaseSucceed(const BaseEvent& event) {
    // The purchase itself has claimed the chest.
    if (!Chest().IsClaimed || event.evtObj.As<const TStore*>()->ID != Chest().Config->PurchaseType) return;
    // Unsubscribed, so that a later purchase of the same product does not finish this chest again.
    Global::RemoveEventListener(GlobalEvent::IapSuccess, {this, &UIRewardItemView::OnPurchaseSucceed});
    AfterClaim();
}

void UIRewardItemView::OnAdEnded(bool watched) {
    if (watched) Claim();
}

void UIRewardItemView::Claim() {
    _chain->ClaimChest(Chest().Id);
    AfterClaim();
}

void UIRewardItemView::AfterClaim() {
    // The event may have run out, and closed the page, during an ad.
    if (!IsDestroyed()) _btnClaim->GetNode()->ScaleTo(0, 300ms);
    // Outside the check above, so that the claim is reported even when the slot is gone.
    TrackLogic::TrackEventFinish(UIInfiniteRewardView::kEventName, _chain->CurrentDay(), 0);
}

void UIRewardItemView::OnClickDetail() {
    Logger::Log("点击宝箱详情");
    // The slot sends itself, so that the page can read its chest and the place for the bubble.
    UIEvent::DispatchEvent<UIRewardItemView>(ON_CLICK_DETAIL, Ref<UIRewardItemView>(this));
}

}  // namespace HotFix
