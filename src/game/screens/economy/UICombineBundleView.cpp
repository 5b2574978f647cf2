/*
 * Shows the bundle as a whole next to cells for its single products. The dialog builds the cells
 * hidden, and ShowOffer activates one for each store row after the first. A cell does not buy by
 * itself: it sends its index over the UI bus, and the dialog turns that into a row for Buy.
 */
#include "game/screens/economy/UICombineBundleView.h"

#include "game/screens/economy/StoreRows.h"

namespace HotFix {
namespace {

constexpr int kTextAllTogetherOff = 10702;

}  // namespace

void UICombineStoreView::ParseComponentExt() {
    _rewards = Bind<BundleRewardsView>(Root);
    AddClickEvent(_uiBuyBtn, {this, &UICombineStoreView::OnClickBuy});
}

void UICombineStoreView::OnActive(const Args& args) {
    const TStore* row = args.Find<const TStore*>(0).value_or(nullptr);
    if (!row) return;
    _uiTxtPrice->SetText(PriceOf(*row));
    _rewards->Show(row->Items);
}

void UICombineStoreView::OnClickBuy() const {
    UIEvent::DispatchEvent<UICombineStoreView>(ClickBuy, _index);
}

void UICombineBundleView::ParseComponent() {
    for (int index = 0; Ref<UICombineStoreView> & cell : _cells) {
        cell = Make<UICombineStoreView>(index);
        // The increment falls between the two uses: cell 0 is made with index 0 but bound to child
        // 1.
        cell->BindView(_uiHeartStoreList->Child(++index));  // Child 0 is the list's backing.
        cell->SetActive(false);
    }
}

void UICombineBundleView::RegisterUIEvent() {
    AddEventListener<UICombineStoreView>(UICombineStoreView::ClickBuy, {this, &UICombineBundleView::OnBuySingleStore});
}

void UICombineBundleView::ShowOffer() {
    const std::vector<const TStore*>& stores = _bundleData->BundleStores;
    // Row 0 is the whole bundle, so row 1 goes to cell 0 and row 3 to cell 2. A fifth row would
    // make `at` throw.
    for (size_t index = 1; index < stores.size(); ++index) _cells.at(index - 1)->SetActive(true, {stores[index]});
    _uiTxtTotalOff->SetText(Format(LangMgr::GetTxt(kTextAllTogetherOff), _bundleData->Discount));
    // Themes count from 1 and the names from 0.
    ShowTitleArt(BundleConst::CombineBundleThemeTileNames.at(static_cast<size_t>(_bundleData->ThemeID - 1)));
}

void UICombineBundleView::OnBuySingleStore(const BaseEvent& event) {
    // The cells do not know that the dialog is fading out, as it is once the offer has been bought.
    if (!IsClosing()) Buy(static_cast<size_t>(event.As<int>()) + 1);
}

}  // namespace HotFix
