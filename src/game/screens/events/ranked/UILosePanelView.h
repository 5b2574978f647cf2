/// Tells the player that a ranked event ended without a reward, and in which place. It is an overlay whose one argument
/// is a Param; the caller decides what follows it.
#pragma once

#include "game/contracts/EActivityType.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UILosePanelView : public UIDialogView {
public:
    struct Param {
        EActivityType ActivityType{};  // an event without places is refused with std::out_of_range
        int PlayerRank = 0;
        bool ShowPlus = false;  // the place lies beyond the list, whose size PlayerRank is
        Action<> OnClose{};
    };

    UILosePanelView() : UIDialogView("uiLosePanel") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void Leave();

    Bound<Image> _uiImgActivity{this, "BG/Title/uiImgActivity"};
    Bound<Button> _uiClose{this, "BG/uiClose"};
    Bound<Text> _uiTxtLoseRank{this, "BG/rankBG/LoseRankIcon/uiTxtLoseRank"};
    Bound<Text> _uiTxtLoseDes{this, "BG/uiTxtLoseDes"};
    Bound<Button> _uiBtnContinue{this, "BG/uiBtnContinue"};
    Param _param;
};

}  // namespace HotFix
