/*
 * Carries a timed offer from opening to purchase. OnActive stores the offer, starts the countdown
 * and fills the common texts before the derived dialog adds its own part in ShowOffer. A purchase
 * goes through Buy, which notes the requested row, and the model's success event closes the dialog
 * if it names that row.
 */
#include "game/screens/economy/UIBundleOfferView.h"

#include "core/resources/SpriteAtlasMgr.h"
#include "framework/time/DateUtils.h"
#include "game/managers/offers/BundleDataModel.h"
#include "game/screens/economy/StoreRows.h"
#include "game/screens/economy/UICombineBundleView.h"
#include "game/screens/economy/UINormalBundleView.h"

namespace HotFix {

void UIBundleOfferView::Open(const Ref<BundleData>& offer) {
    if (offer->Type == BundleType::CombineBundle) {
        UIDialogManager::Instance().Show<UICombineBundleView>(DialogAniType::MoveIn, {offer});
    } else {
        UIDialogManager::Instance().Show<UINormalBundleView>(DialogAniType::MoveIn, {offer});
    }
}

void UIBundleOfferView::ParseComponentExt() {
    AddClickEvent(_uiBuyBtn, &UIBundleOfferView::OnBuyBundle);
    AddClickEvent(_closeBtn, &UIBundleOfferView::OnClickClose);
    Listen(BundleDataModel::Instance(), BundleEvent::BundleBuySuccess, {this, &UIBundleOfferView::OnBuySuccess});
}

void UIBundleOfferView::OnActive(const Args& args) {
    const auto offer = args.Find<Ref<BundleData>>(0);
    if (!offer) return;  // Woken: it stays as it was.

    _bundleData = *offer;
    _countDown.EverySecond({this, &UIBundleOfferView::RefreshCoolDown});
    const bool hasGoods = !_bundleData->BundleStores.empty();
    // The first row is the one the main button buys through Buy(0), so its price belongs on that
    // button.
    _uiTxtPrice->SetText(hasGoods ? PriceOf(*_bundleData->BundleStores.front()) : "");
    _titleText->SetText(hasGoods ? LangMgr::GetTxt(_bundleData->TitleLangId) : "");
    // This comes last because the derived dialogs read `_bundleData`, which must be set by then.
    ShowOffer();
}

void UIBundleOfferView::ShowTitleArt(const std::string& spriteName) {
    _uiTitleBG->SetSprite(SpriteAtlasMgr::Instance().LoadSpriteSync(spriteName));
}

void UIBundleOfferView::RefreshCoolDown() {
    if (_bundleData->IsPassed()) {
        _timerText->SetText("0m0s");
        // Once the time is up the text no longer changes, so the timer need not go on.
        _countDown.Stop();
    } else {
        _timerText->SetText(DateUtils::FormatToCommonFormat2(_bundleData->GetLastTime()));
    }
}

void UIBundleOfferView::Buy(size_t storeIndex) {
    if (storeIndex >= _bundleData->BundleStores.size()) return;
    // The row is noted before the request goes out, so that OnBuySuccess can recognise the answer
    // whenever it comes.
    _storeCfg = _bundleData->BundleStores[storeIndex];
    BundleDataModel::Instance().RequestBuyBundle(_bundleData, _storeCfg->ID);
}

void UIBundleOfferView::OnBuySuccess(const BaseEvent& event) {
    // The event carries a row ID. Before any request `_storeCfg` is null, and a purchase of
    // another row leaves the dialog open.
    if (_storeCfg && event.As<int>() == _storeCfg->ID) OnClickClose();
}

void UIBundleOfferView::OnClickClose() {
    UIDialogManager::Instance().Close(this, DialogAniType::FadeMoveOut);
}

void UIBundleOfferView::OnClosed() {
    UIDialogView::OnClosed();
    Global::DispatchEvent(GlobalEvent::CheckPush);
}

}  // namespace HotFix
