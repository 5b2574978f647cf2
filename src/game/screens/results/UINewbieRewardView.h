/// The gift of coins after the first level. They are credited when it has closed, or at the next start if the app ends
/// first. Its button hands the flow back to the level window.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UINewbieRewardView : public UIDialogView {
public:
    /// On the UI bus under UIBalloonGameWindow, a frame after the button was pressed.
    static constexpr auto OpenFinishUI = "OnOpenFinishUI";

    UINewbieRewardView() : UIDialogView("uiNewbieReward") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnClosed() override;
    Task<> OnGet();

    Bound<Text> _coinCountText{this, "Root/Content/CoinImg/CoinCountText"};
    Bound<Button> _getBtn{this, "Root/Content/GetBtn"};
};

}  // namespace HotFix
