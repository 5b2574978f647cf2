/// Sells the two upgrades of the battle pass. It is an overlay on the top layer, and closes on any granted purchase.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIPremiumPassView : public UIDialogView {
public:
    /// On the UI bus under this class, without payload, just before a purchase closes the view.
    static constexpr auto ON_IAP_SUCCESS = "OnIapSuccess";

    /// What buying the pass adds to a clock that has run out.
    static constexpr int kReviveSeconds = 120;

    struct Param {
        bool IsFromRevive = false;
        bool IsReturnAllBalloon = false;  // the free revive empties the bar; otherwise it adds time
    };

    UIPremiumPassView() : UIDialogView("uiPremiumPass") {}
    /// Creates and shows it; `args` is nothing or a Param.
    static Ref<UIPremiumPassView> Open(const Args& args = {});

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void ShowFreeReturn(const Param& param);
    void Sell(int storeId, const Ref<Button>& button, const Ref<Text>& price);
    void OnIapSuccess();
    void OnClickClose() { Close(); }

    Bound<Node> _bg{this, "BG"};
    Bound<Text> _uiTextDesc1{this, "BG/PassL/uiTextDesc1"};
    Bound<Button> _uiBtnBuyPremium{this, "BG/PassL/uiBtnBuyPremium"};
    Bound<Text> _uiTextBuyPremium{this, "BG/PassL/uiBtnBuyPremium/uiTextBuyPremium"};
    Bound<Text> _uiTextDesc2{this, "BG/PassR/uiTextDesc2"};
    Bound<Button> _uiBtnBuyUltimate{this, "BG/PassR/uiBtnBuyUltimate"};
    Bound<Text> _uiTextBuyUltimate{this, "BG/PassR/uiBtnBuyUltimate/uiTextBuyUltimate"};
    Bound<Button> _uiBtnClose{this, "BG/uiBtnClosePanelPremiumPass"};
    Bound<Text> _uiTextFreeReturn{this, "BG/uiTextFreeReturn"};
};

}  // namespace HotFix
