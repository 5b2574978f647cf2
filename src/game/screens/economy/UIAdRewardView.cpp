/*
 * Runs the offer of a reward for a video from opening to result. Refresh stores the Param and
 * picks texts, icon and count by whether coins are offered. Both the claim and the close button
 * end in CloseWith, which undoes the banner push and reports the outcome on the UI bus.
 */
#include "game/screens/economy/UIAdRewardView.h"

#include "engine/ui/Layout.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/player/ads/AdsUtils.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

constexpr int kTextCoinsTitle = 10119;
constexpr int kTextCoinsOffer = 10120;
constexpr int kTextBoosterTitle = 10609;
constexpr int kTextBoosterOffer = 10608;

}  // namespace

void UIAdRewardView::ParseComponentExt() {
    AddClickEvent(_uiBtnClaim, &UIAdRewardView::OnClickClaim);
    AddClickEvent(_uiBtnClose, {this, &UIAdRewardView::CloseWith, false});
}

void UIAdRewardView::Refresh(const Args& args) {
    // The dialog cannot be opened without a Param: there is no fallback here.
    _param = args.Find<Param>(0).value();
    Layout::Rebuild(_uiBtnClaim->GetNode());
    _uiTxtTitle->SetText(LangMgr::GetTxt(OffersCoins() ? kTextCoinsTitle : kTextBoosterTitle));
    _uiTxtDesc->SetText(LangMgr::GetTxt(OffersCoins() ? kTextCoinsOffer : kTextBoosterOffer));
    _uiCount->SetText(Format("+{0}", RewardCount()));
    if (!OffersCoins()) _uiIcon->SetSprite(ItemSprite(ToInt(_param.ItemID)));
    _uiIcon->SetNativeSize();
    // CloseWith takes this entry off again, so the two calls must stay paired.
    UITopBannerView::I()->Push({ETopBannerItem::Coin});
}

void UIAdRewardView::OnActive(const Args&) {
    _uiBtnClaim->GetNode()->SetActive(true);
    _disableClaim->SetActive(false);
}

int UIAdRewardView::RewardCount() const {
    // Coins come in the configured amount, any other item singly; label and grant both ask here,
    // so they agree.
    return OffersCoins() ? Config().cfgTConstant.LevelFreeCoinNum : 1;
}

Task<> UIAdRewardView::OnClickClaim() {
    // Without a completed video nothing is granted, and the dialog stays open for another try.
    if (!co_await AdsUtils::I().ShowRewardAdsAsync(_param.adPlacement, _param.Level)) co_return;
    DB::User().AddItem(_param.ItemID, RewardCount(), _param.Level, _param.itemPlacement);
    if (OffersCoins()) UITopBannerView::FlyItem(ItemID::Coin);
    CloseWith(true);
}

void UIAdRewardView::CloseWith(bool isSucc) {
    if (IsClosing()) return;  // It was closed while the video loaded.
    UITopBannerView::I()->Pop();
    UIDialogManager::Instance().Close(this, DialogAniType::FadeMoveOut);
    UIEvent::DispatchEvent<UIAdRewardView>(EVENT_CLOSE, ParamClose{ToInt(_param.ItemID), isSucc});
}

}  // namespace HotFix
