/// Confirms a granted purchase. It is an overlay, and purchases that are granted while it is up share it.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UISuccessfulView : public UIDialogView {
public:
    /// On the global bus, without payload, when OK is pressed.
    static constexpr auto EVENT_CLOSE = "EVENT_CLOSE";

    UISuccessfulView() : UIDialogView("uiSuccessful") {}
    /// Moves it in, unless it is up already.
    static void Open();
    /// From its creation until OK is pressed.
    static bool IsShow();

private:
    void ParseComponentExt() override;
    void OnClickOK();

    Bound<Button> _uiOKBtn{this, "Root/Content/SuccessfulBG/uiOKBtn"};
};

}  // namespace HotFix
