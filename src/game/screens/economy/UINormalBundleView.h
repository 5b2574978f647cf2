/// Sells a timed offer that is one product: its theme's title, its discount and its goods.
#pragma once

#include "game/screens/economy/BundleRewardsView.h"
#include "game/screens/economy/UIBundleOfferView.h"

namespace HotFix {

class UINormalBundleView : public UIBundleOfferView {
public:
    UINormalBundleView() : UIBundleOfferView("uiNormalBundle") {}

private:
    void ShowOffer() override;

    Bound<Text> _uiTxtOff{this, "Root/Content/uiTxtOff"};
    Bound<BundleRewardsView> _rewards{this, "Root/Content"};
};

}  // namespace HotFix
