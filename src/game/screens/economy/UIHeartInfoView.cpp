/*
 * Keeps the lives dialog in step with HeartDataModel. A change of hearts redraws everything
 * through RefreshContent, while a change of the waiting time only rewrites the timer. The three
 * refill buttons add lives through AddLives, each with its own placement, and differ in what must
 * succeed first: nothing, a payment or a video.
 */
#include "game/screens/economy/UIHeartInfoView.h"

#include "engine/ui/LayoutGroup.h"
#include "framework/time/DateUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "game/player/models/HeartDataModel.h"
#include "game/screens/economy/UIShopView.h"

namespace HotFix {
namespace {

constexpr int kSlots = 8;
constexpr int kSlotsInOneRow = 5;
constexpr int kColumnsOfTwoRows = 4;
constexpr Seconds kDoubleTapTime = 400ms;

HeartDataModel& Hearts() {
    return HeartDataModel::Instance();
}

int RefillCost() {
    // The price of one life times the lives to be bought: at 100 coins each, 3 lives would cost
    // 300. The label and the payment both use this result.
    return Config().cfgTItemList.At(ToInt(ItemID::Heart)).CostNum * Hearts().BuyHeartCount();
}

void AddLives(int count, ItemPlacement placement) {
    DB::User().AddItem(ItemID::Heart, count, DB::User().Level, placement);
}

}  // namespace

void UIHeartInfoView::ParseComponentExt() {
    AddClickEvent(_uiBtnClose, &UIHeartInfoView::OnClickClose);
    AddClickEvent(_uiBtnFree, &UIHeartInfoView::OnClickFree);
    AddClickEvent(_uiBtnCoin, &UIHeartInfoView::OnClickCoin);
    AddClickEvent(_uiBtnAd, &UIHeartInfoView::OnClickAd);
    Listen(Hearts(), HeartEvent::HeartChange, {this, &UIHeartInfoView::RefreshContent});
    Listen(Hearts(), HeartEvent::FreeReFillHeartTimeChange, {this, &UIHeartInfoView::ShowTimeLeft});
}

void UIHeartInfoView::RefreshContent() {
    ShowSlots();
    const bool isFull = Hearts().IsFull();
    _fullNode->SetActive(isFull);
    _buyBtnNode->SetActive(!isFull);
    _uiTimerObject->SetActive(!isFull);
    // With full lives the buttons and the timer are hidden, so their contents need no update.
    if (isFull) return;

    const bool isFree = DB::HeartData().IsFirstFreeBuy;
    _uiBtnAd->GetNode()->SetActive(DB::User().Level >= Config().cfgTConstant.LivesRefillVideoUnlockLevel);
    // The free and the coin button exclude each other: the coin button appears once the free
    // refill is used.
    _uiBtnFree->GetNode()->SetActive(isFree);
    _uiBtnCoin->GetNode()->SetActive(!isFree);
    _uiTxtHeart->SetText(Format("+{0}", Hearts().BuyHeartCount()));
    _uiTxtCoinPrice->SetText(std::to_string(RefillCost()));
    ShowTimeLeft();
}

void UIHeartInfoView::ShowSlots() {
    // A maximum of 5 gives one row of five; a maximum of 8 gives two rows of four.
    _uiHeartNode->GetComponent<GridLayout>()->columns =
        Hearts().HeartMax() <= kSlotsInOneRow ? kSlotsInOneRow : kColumnsOfTwoRows;
    for (int index = 0; index < kSlots; ++index) {
        const Ref<Node> slot = _uiHeartNode->Require(Format("uiHeart{0}", index));
        // With a maximum of 5 and 3 lives left, slots 0 to 4 show, icons 0 to 2 are lit and slots
        // 5 to 7 are hidden.
        slot->SetActive(index < Hearts().HeartMax());
        slot->Require("uiIcon")->SetActive(index < Hearts().HeartCount());
    }
}

void UIHeartInfoView::ShowTimeLeft() {
    // A time that has already run out would be negative, so it is held at zero.
    _timerText->SetText(DateUtils::FormatToCommonFormat2(std::max(Hearts().FreeAddHeartLastTime(), TimeSpan())));
}

Task<> UIHeartInfoView::OnClickFree() {
    // Cleared before the life is added, so that a refresh caused by it already finds the free
    // refill used.
    DB::HeartData().IsFirstFreeBuy = false;
    AddLives(1, ItemPlacement::FreeRefillHeart);

    // The coin button has taken this one's place, and the second half of a double tap must not spend coins.
    co_await WhileAlive(this);
    _uiBtnCoin->interactable = false;
    co_await Delay(kDoubleTapTime);
    _uiBtnCoin->interactable = true;
}

void UIHeartInfoView::OnClickCoin() {
    // If the payment does not go through, no lives are added and this dialog is not closed.
    if (!UIShopView::PayOrOpen(RefillCost(), DB::User().Level, ItemPlacement::CoinRefillHeart)) return;
    AddLives(Hearts().BuyHeartCount(), ItemPlacement::CoinRefillHeart);
    OnClickClose();
}

Task<> UIHeartInfoView::OnClickAd() {
    if (!co_await AdsUtils::I().ShowRewardAdsAsync(AdPlacement::ad_videoRefillHeart, DB::User().Level)) co_return;
    AddLives(1, ItemPlacement::VideoRefillHeart);
    // The life is granted even if the dialog went away during the video; only closing needs it to
    // exist.
    if (!IsDestroyed()) OnClickClose();
}

void UIHeartInfoView::OnClickClose() {
    UIDialogManager::Instance().Close(this);
}

}  // namespace HotFix
