/// Shows the player's lives and, while some are missing, the time to the next one and the ways to refill them: free the
/// first time, then all of them for coins, or one for a video.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIHeartInfoView : public UIDialogView {
public:
    UIHeartInfoView() : UIDialogView("uiHeartInfo") {}

private:
    void ParseComponentExt() override;
    void OnActive(const Args&) override { RefreshContent(); }
    void RefreshContent();
    void ShowSlots();
    void ShowTimeLeft();
    Task<> OnClickFree();
    void OnClickCoin();
    Task<> OnClickAd();
    void OnClickClose();

    Bound<Button> _uiBtnClose{this, "Root/Content/uiPanel/Top/uiBtnClose"};
    Bound<Node> _uiHeartNode{this, "Root/Content/uiPanel/HeartNode/uiHeartNode"};
    Bound<Node> _uiTimerObject{this, "Root/Content/uiPanel/HeartNode/uiTimerObject"};
    Bound<Text> _timerText{this, "Root/Content/uiPanel/HeartNode/uiTimerObject/TimerText"};
    Bound<Node> _buyBtnNode{this, "Root/Content/uiPanel/BuyBtnNode"};
    Bound<Button> _uiBtnCoin{this, "Root/Content/uiPanel/BuyBtnNode/uiBtnCoin"};
    Bound<Text> _uiTxtHeart{this, "Root/Content/uiPanel/BuyBtnNode/uiBtnCoin/uiImgHeart/uiTxtHeart"};
    Bound<Text> _uiTxtCoinPrice{this, "Root/Content/uiPanel/BuyBtnNode/uiBtnCoin/uiTxtCoinPrice"};
    Bound<Button> _uiBtnAd{this, "Root/Content/uiPanel/BuyBtnNode/uiBtnAd"};
    Bound<Button> _uiBtnFree{this, "Root/Content/uiPanel/BuyBtnNode/uiBtnFree"};
    Bound<Node> _fullNode{this, "Root/Content/uiPanel/FullNode"};
};

}  // namespace HotFix
