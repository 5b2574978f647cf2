/// The notice that the device is offline. There is at most one, above everything else, and it cannot be dismissed
/// during its first three seconds except by going to the system's settings.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UINetworkTipsView : public UIDialogView {
public:
    UINetworkTipsView() : UIDialogView("uiNetworkTips") {}

    static Task<> Show();
    static void CloseTips();

private:
    void ParseComponentExt() override;
    Task<> CountDown();
    void OnClose();
    void OnOpenSetting();

    Bound<Text> _uiTxtCancel{this, "Root/uiTxtCancel"};
    Bound<Button> _uiBtnSetting{this, "Root/uiBtnSetting"};
    Bound<Button> _uiBtnCancel{this, "Root/uiBtnCancel"};
};

}  // namespace HotFix
