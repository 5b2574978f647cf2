/*
 * Sells one fixed store row that removes the ads. All the setup happens once, when the components
 * are parsed, and includes switching off the banner's shop. The close button and a successful
 * purchase both leave through OnClickClose, which switches it on again.
 */
#include "game/screens/economy/UINoADView.h"

#include "game/config/ConfigMgr.h"
#include "game/managers/IapManager.h"
#include "game/player/DB.h"
#include "game/screens/economy/StoreRows.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

constexpr int kNoAdsWithCoinsRow = 20001;

}  // namespace

void UINoADView::ParseComponentExt() {
    AddClickEvent(_uiButtonBuy, {this, &UINoADView::OnClickBuy});
    AddClickEvent(_uiBtnClose, &UINoADView::OnClickClose);
    _storeCfg = &Config().cfgTStore.At(kNoAdsWithCoinsRow);
    UITopBannerView::I()->SetShopActive(false);

    _uiBuyText->SetText(PriceOf(*_storeCfg));
    // A row without coins leaves the label as it is.
    if (const IntList coins = CoinsOf(*_storeCfg); !coins.empty()) _uiCoinNum->SetText(std::to_string(coins.front()));
    _uiButtonRestoration->SetActive(false);
    DB::User().LastPushNoAdsTime = Clock::Now().Ticks;
    // The listener takes the same way out as the button, so the banner is restored after a
    // purchase too.
    Listen(Global::Dispatcher(), GlobalEvent::IapSuccess, {this, &UINoADView::OnClickClose});
}

void UINoADView::OnClickBuy() const {
    IapManager::I().Purchase(std::to_string(_storeCfg->ID));
}

void UINoADView::OnClickClose() {
    UITopBannerView::I()->SetShopActive(true);
    UIDialogManager::Instance().Close(this, DialogAniType::FadeMoveOut);
}

void UINoADView::OnClosed() {
    UIDialogView::OnClosed();
    Global::DispatchEvent(GlobalEvent::CheckPush);
}

}  // namespace HotFix
