/*
 * Shows the configured gift and parks it in LevelCoins for as long as the dialog is open; closing
 * clears that and pays the coins into the account.
 */
#include "game/screens/results/UINewbieRewardView.h"

#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/screens/results/LevelDialogs.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {

// Only names the event's sender as a template argument, so a declaration is enough.
class UIBalloonGameWindow;

void UINewbieRewardView::ParseComponentExt() {
    AddClickEvent(_getBtn, &UINewbieRewardView::OnGet);
}

void UINewbieRewardView::Refresh(const Args&) {
    const int coins = Config().cfgTConstant.NewbieReward;
    UITopBannerView::I()->Push({ETopBannerItem::Coin});
    _coinCountText->SetText(Format("x{0}", coins));
    DB::User().LevelCoins = coins;
    LevelDialogs::StopAnimatorAfterOpening(Root);
}

Task<> UINewbieRewardView::OnGet() {
    UIDialogManager::Instance().Close(this, DialogAniType::FadeOut);
    co_await NextFrame();
    UIEvent::DispatchEvent<UIBalloonGameWindow>(OpenFinishUI);
}

void UINewbieRewardView::OnClosed() {
    constexpr int kFirstLevel = 1;
    UIDialogView::OnClosed();
    // Cleared together with the credit below, otherwise the same gift would still count as
    // pending.
    DB::User().LevelCoins = 0;
    DB::User().AddItem(ItemID::Coin, Config().cfgTConstant.NewbieReward, kFirstLevel, ItemPlacement::newbie_rv);
    UITopBannerView::FlyItem(ItemID::Coin);
    UITopBannerView::I()->Pop();
}

}  // namespace HotFix
