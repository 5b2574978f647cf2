/// The top banner's lives: their number and the time until the next one, or the time that infinite lives still last.
/// There is one, made when it is first shown. A tap opens the hearts dialog.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UITopHeartView : public UIBaseView {
public:
    static Task<> ShowTopHeartView();
    static void HideTopHeartView();
    /// Where hearts fly to; zero before the counter exists.
    static Vec3 HeartIconWorldPos();

private:
    void ParseComponentExt() override;
    void OnActive(const Args& args) override;
    void Show();
    void Hide();
    void SetListening(bool listening);

    void OnHeartChange();
    void OnUpdateInfiniteCoolDown();
    void OnUpdateFreeReFillCoolDown();
    void OnBuyHeart();

    Bound<Node> _addFlag{this, "uiBtnAdd"};
    Bound<Text> _uiTxtCoolDown{this, "uiTxtCoolDown"};
    Bound<Node> _uiIconRect{this, "uiIcon"};
    Bound<Text> _uiTxtCount{this, "uiIcon/uiTxtHeart"};
    Bound<Node> _uiUnLimitedFlag{this, "uiIcon/uiUnlimited"};
    bool _isListening = false;
};

}  // namespace HotFix
