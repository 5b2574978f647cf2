/*
 * Ties each of two buy buttons to a store id once, when the components are parsed, and fills the
 * texts on each refresh. A button only starts a purchase. The view reacts when the global
 * IapSuccess event arrives: it announces the purchase on the UI bus and then closes.
 */
#include "game/screens/economy/UIPremiumPassView.h"

#include "core/ui/UIRoot.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/IapManager.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/screens/economy/StoreRows.h"

namespace HotFix {
namespace {

constexpr int kTextPremium = 10636;
constexpr int kTextUltimate = 10637;
constexpr int kTextReviveReturnsBalloons = 10744;
constexpr int kTextReviveAddsSeconds = 10745;

constexpr float kPanelHeight = 1420;
constexpr float kPanelHeightWithRevive = 1480;

}  // namespace

Ref<UIPremiumPassView> UIPremiumPassView::Open(const Args& args) {
    const Ref<UIPremiumPassView> view = Create<UIPremiumPassView>(args);
    view->Push(UIRoot::Instance()->UIRootTop)->Show();
    return view;
}

void UIPremiumPassView::ParseComponentExt() {
    AddClickEvent(_uiBtnClose, &UIPremiumPassView::OnClickClose);
    Sell(BattlePassActivity::PremiumBuyId, _uiBtnBuyPremium, _uiTextBuyPremium);
    Sell(BattlePassActivity::UltimateBuyId, _uiBtnBuyUltimate, _uiTextBuyUltimate);
    Listen(Global::Dispatcher(), GlobalEvent::IapSuccess, {this, &UIPremiumPassView::OnIapSuccess});
}

void UIPremiumPassView::Refresh(const Args& args) {
    // Without a Param the defaults apply: no free-return line and the lower panel.
    ShowFreeReturn(args.Find<Param>(0).value_or(Param{}));
    _uiTextDesc1->SetText(LangMgr::GetTxt(kTextPremium));
    _uiTextDesc2->SetText(Format(LangMgr::GetTxt(kTextUltimate), Config().cfgTActivityConstant.UltimateSkipStep));
}

// The extra line needs room, so the panel is 1480 high with it and 1420 without. Height and
// visibility are set on both paths, so an earlier refresh leaves no trace.
void UIPremiumPassView::ShowFreeReturn(const Param& param) {
    _uiTextFreeReturn->GetNode()->SetActive(param.IsFromRevive);
    _bg->SetSize({_bg->Size().x, param.IsFromRevive ? kPanelHeightWithRevive : kPanelHeight});
    if (!param.IsFromRevive) return;
    _uiTextFreeReturn->SetText(param.IsReturnAllBalloon
                                   ? LangMgr::GetTxt(kTextReviveReturnsBalloons)
                                   : Format(LangMgr::GetTxt(kTextReviveAddsSeconds), kReviveSeconds));
}

// The handler captures the id by value, because it runs after this call has returned. Without a
// store row the price label keeps its text.
void UIPremiumPassView::Sell(int storeId, const Ref<Button>& button, const Ref<Text>& price) {
    if (const TStore* row = Config().cfgTStore.Find(storeId)) price->SetText(PriceOf(*row));
    AddClickEvent(button, [storeId] { IapManager::I().Purchase(std::to_string(storeId)); });
}

void UIPremiumPassView::OnIapSuccess() {
    UIEvent::DispatchEvent<UIPremiumPassView>(ON_IAP_SUCCESS);
    Close();
}

}  // namespace HotFix
