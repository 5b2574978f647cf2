/*
 * Runs one booster slot as a small state machine. OnActive takes the booster's data, and ShowState
 * checks for locked, free time, nothing owned and in stock, in that order, and hands over to the
 * method that dresses the slot. Taps go through OnClick, which buys first when nothing is owned
 * and then flips the choice. The choice lives in _isSelected and in the player's booster data, and
 * Select writes both together.
 */
#include "game/screens/results/BoosterItemView.h"

#include "core/resources/ResourceManager.h"
#include "framework/time/DateUtils.h"
#include "game/contracts/GuideId.h"
#include "game/player/DB.h"
#include "game/player/models/BoosterDataModel.h"
#include "game/screens/economy/UIShopView.h"
#include "game/screens/results/LevelDialogs.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UIGuideView.h"

namespace HotFix {

using enum BoosterItemView::BoosterItemStatus;

int BoosterItemView::BoosterId() const {
    return _isSelected || _status == Limit ? _boosterItemData->ItemId : 0;
}

// In any other state, Unknown without data included, the slot stays as it is.
void BoosterItemView::Restock() {
    if (_status == NeedBuy) ShowState();
}

void BoosterItemView::Dispose() {
    ResourceManager::CollectObj(Root);
    UIBaseView::Dispose();
}

void BoosterItemView::ParseComponentExt() {
    AddClickEvent(GetComponent<Button>(), &BoosterItemView::OnClick);
}

void BoosterItemView::OnActive(const Args& args) {
    // The slot keeps the bare pointer and does not own the data, which must outlive it.
    _boosterItemData = args.Find<const BoosterItemData*>(0).value_or(nullptr);
    // Stays Unknown if the data or its config is missing, which makes OnClick ignore taps.
    _status = Unknown;
    if (!_boosterItemData || !_boosterItemData->ItemConfig) return;
    _uiIconBooster->SetSprite(ItemSprite(_boosterItemData->ItemId));
    ShowState();
}

void BoosterItemView::ShowState() {
    if (!_boosterItemData->IsUnlock()) return ShowLocked();
    _uiSelected->SetActive(false);
    _uiLockObj->SetActive(false);
    _uiLimitNode->SetActive(false);
    _uiIconBooster->SetAlpha(1);
    // Only ShowLimit starts the timer again, so the call from TickLimit at the end of the free
    // time also ends the ticks.
    _coolDownTimer.Stop();

    // Free time goes before stock: a booster with none owned but time left shows the countdown,
    // not the price.
    if (_boosterItemData->LimitLastTime() > TimeSpan()) return ShowLimit();
    if (DB::User().GetItemNum(_boosterItemData->Id) <= 0) return ShowPrice();
    ShowStock();
    _isSelected = DB::DBBoosterData().BoosterItemSelecteStatus.ValueOr(_boosterItemData->ItemId);
    _uiSelected->SetActive(_isSelected);
}

void BoosterItemView::ShowLocked() {
    _status = Locked;
    _uiLockObj->SetActive(true);
    _uiIconBooster->SetAlpha(kLockedAlpha);
    _uiTxtUnlock->SetText(LevelDialogs::Title(LevelType::Main, _boosterItemData->UnlockLevel));
    _uiCountNode->SetActive(false);
}

void BoosterItemView::ShowLimit() {
    _status = Limit;
    _uiCountNode->SetActive(false);
    _uiBuyNode->SetActive(false);
    _uiLimitNode->SetActive(true);
    _coolDownTimer.EverySecond({this, &BoosterItemView::TickLimit});
    OnClick();  // There is nothing to choose, so its guide has nothing to teach.
}

void BoosterItemView::TickLimit() {
    const TimeSpan left = _boosterItemData->LimitLastTime();
    if (left <= TimeSpan()) return ShowState();
    _uiTxtCoolDown->SetText(DateUtils::FormatTimeSpan(left, kTimeFormat));
}

void BoosterItemView::ShowPrice() {
    _status = NeedBuy;
    // Clears the stored choice too, so the flip in OnClick after a purchase always ends at
    // selected.
    Select(false);
    _uiCountNode->SetActive(false);
    _uiBuyNode->SetActive(true);
    _uiTxtCost->SetText(std::to_string(_boosterItemData->ItemConfig->CostNum));
}

void BoosterItemView::ShowStock() {
    _status = Normal;
    _uiBuyNode->SetActive(false);
    _uiCountNode->SetActive(true);
    _uiTxtCount->SetText(std::to_string(DB::User().GetItemNum(_boosterItemData->Id)));
}

void BoosterItemView::Select(bool isSelected) {
    _isSelected = isSelected;
    _uiSelected->SetActive(isSelected);
    DB::DBBoosterData().BoosterItemSelecteStatus.Set(_boosterItemData->ItemId, isSelected);
}

void BoosterItemView::OnClick() {
    if (_status == Unknown || _status == Locked) return;
    if (_status == NeedBuy && !Buy()) return;
    if (_boosterItemData->Id == ItemID::Hourglass) UIGuideView::I()->FinishGuide(GuideId::Hourglass, DB::User().Level);
    if (_boosterItemData->Id == ItemID::Rocket) UIGuideView::I()->FinishGuide(GuideId::Rocket, DB::User().Level);
    // After a purchase the status is Normal and the choice false, so one tap both buys and
    // selects. In free time the stored choice is left alone and counts again afterwards.
    if (_status != Limit) Select(!_isSelected);
}

bool BoosterItemView::Buy() {
    constexpr auto kPlacement = ItemPlacement::buy_booster_item;
    const int level = DB::User().Level;
    // On false nothing is added and the status stays NeedBuy, so Restock can look again later.
    if (!UIShopView::PayOrOpen(_boosterItemData->ItemConfig->CostNum, level, kPlacement)) return false;
    DB::User().AddItem(_boosterItemData->Id, 1, level, kPlacement);
    ShowStock();
    return true;
}

}  // namespace HotFix
