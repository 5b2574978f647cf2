/// Tells the player that an in-level booster has become available, and how many were granted.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIUnlockNewPorpsView : public UIDialogView {
public:
    /// The dialog's one argument.
    struct Param {
        int Id = 0;  // the booster's item id
        int Num = 0;
        Action<> OnClosed{};
    };

    UIUnlockNewPorpsView() : UIDialogView("uiUnlockNewPorps") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnClaim();

    Bound<Image> _uiImgIcon{this, "Root/Content/uiImg_Icon"};
    Bound<Text> _uiTxtCount{this, "Root/Content/UText_Count"};
    Bound<Text> _uiTxtDesc{this, "Root/Content/UText_Desc"};
    Bound<Button> _uiBtnClaim{this, "Root/Content/UButton_Claim"};

    Param _param;
};

}  // namespace HotFix
