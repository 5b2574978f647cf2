/// Offers to remove the ads, with bonus coins. Opening it in any way counts as today's showing of the offer.
#pragma once

#include "game/config/EconomyRows.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UINoADView : public UIDialogView {
public:
    UINoADView() : UIDialogView("uiNoAD") {}

private:
    void ParseComponentExt() override;
    void OnClosed() override;
    void OnClickBuy() const;
    void OnClickClose();

    Bound<Button> _uiBtnClose{this, "Root/Content/Title/UButton_Close"};
    Bound<Text> _uiCoinNum{this, "Root/Content/Img/ADsAndCoin/Coin/uiCoinNum"};
    Bound<Button> _uiButtonBuy{this, "Root/Content/uiButton_Buy"};
    Bound<Text> _uiBuyText{this, "Root/Content/uiButton_Buy/uiBuyText"};
    Bound<Node> _uiButtonRestoration{this, "Root/Content/uiButton_Restoration"};
    const TStore* _storeCfg = nullptr;
};

}  // namespace HotFix
