/// Asks whether to finish a treasure dig that has ended while pickaxes are left. It is shown as an overlay.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UITreasureResultView : public UIDialogView {
public:
    static constexpr auto FinishTreasure = "finishTreasure";

    UITreasureResultView() : UIDialogView("uiTreasureResult") {}

private:
    void ParseComponentExt() override;
    void OnFinish();

    Bound<Text> _uiTxtDes{this, "Content/uiTxtDes"};
    Bound<Button> _uiBtnFinish{this, "Content/uiBtnFinish"};
    Bound<Button> _uiBtnClose{this, "Content/uiBtnClose"};
};

}  // namespace HotFix
