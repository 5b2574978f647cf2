/// Asks before the player walks out of a level, because that costs a life. It is opened with {isHome}: true to go home,
/// false to start over. The level window carries out the choice.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIQuitTipView : public UIDialogView {
public:
    // On the UI bus under this class, after it has closed.
    static constexpr auto QuitTipContinue = "onQuitTipContinue";
    static constexpr auto QuitReplay = "onQuitReplay";  // the life for it has been paid
    static constexpr auto QuitGoHome = "onQuitGoHome";

    UIQuitTipView() : UIDialogView("uiQuitTip") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnReplay();
    void OnQuit();
    void Answer(const char* event);

    Bound<Button> _uiBtnStay{this, "Root/Content/BuyBtnNode/uiBtnStay"};
    Bound<Button> _uiBtnQuit{this, "Root/Content/BuyBtnNode/uiBtnQuit"};
    Bound<Button> _uiBtnReplay{this, "Root/Content/BuyBtnNode/uiBtnReplay"};
    Bound<Text> _uiTxtTitle{this, "Root/Content/uiBgTitle/uiTxtTitle"};
    Bound<Button> _uiBtnClose{this, "Root/Content/uiBtnClose"};
};

}  // namespace HotFix
