/// The bonus between a win and the settlement: an arrow sweeps over a row of multipliers and a video stops it. It is
/// opened with {placement, stars}, credits nothing and sends exactly one of its two events.
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class UIMultiRewardsView : public UIDialogView {
public:
    // On the UI bus under this class, each with an Args payload.
    static constexpr auto EVENT_DOUBLE = "DoubleItem";      // {placement, the multiplied stars}
    static constexpr auto EVENT_UNDOUBLE = "UnDoubleItem";  // {placement, 0}

    UIMultiRewardsView() : UIDialogView("uiMultiRewards") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args& args) override;
    void OnShowed() override;

    void FollowArrow();
    void ShowReward();
    Task<> OnVideo();
    Task<> CloseWith(int stars);

    Bound<Text> _uiTxtValue{this, "Root/Content/uiTxtValue"};
    Bound<Node> _uiArrow{this, "Root/Content/uiDouble/uiArrow"};
    Bound<Node> _uiTxts{this, "Root/Content/uiDouble/uiTxts"};
    Bound<Button> _uiBtnVideo{this, "Root/Content/uiBtnVideo"};
    Bound<Text> _uiTxtReward{this, "Root/Content/uiBtnVideo/uiRewards/uiTxtValue"};
    Bound<Button> _uiBtnClose{this, "Root/Content/uiBtnClose"};

    std::string _placement;
    int _number = 0;
    int _doubleNum = 2;
    Tween _doubleAni;
    bool _isDecided = false;
};

}  // namespace HotFix
