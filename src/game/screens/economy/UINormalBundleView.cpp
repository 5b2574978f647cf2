/*
 * Fills the page from `_bundleData`: ThemeID indexes the title tiles, and only the first store
 * row's goods are shown.
 */
#include "game/screens/economy/UINormalBundleView.h"

namespace HotFix {

void UINormalBundleView::ShowOffer() {
    ShowTitleArt(BundleConst::ThemeTileNames.at(static_cast<size_t>(_bundleData->ThemeID)));
    _uiTxtOff->SetText(Format("{0}% OFF", _bundleData->Discount));
    if (!_bundleData->BundleStores.empty()) _rewards->Show(_bundleData->BundleStores.front()->Items);
}

}  // namespace HotFix
