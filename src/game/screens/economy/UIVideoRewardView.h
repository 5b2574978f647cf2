/// The day's video rewards: a free one with a cool-down, and a ladder of rewards that cost a video each and are claimed
/// in order. A grey cover lies over each button that is not due, and takes its taps.
#pragma once

#include "game/config/EconomyRows.h"
#include "game/screens/Prelude.h"

namespace HotFix {

class UIVideoRewardView : public UIDialogView {
public:
    UIVideoRewardView() : UIDialogView("uiVideoReward") {}

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void Refresh(const Args& args) override;
    void RefreshRows();
    void ShowVideoRow(const Ref<Node>& row, const TVideoReward& reward);
    void StartTimer();
    void ShowTimes();
    void OnClickFree();
    Task<> ClaimVideo(const TVideoReward* reward);
    void OnClickClose();

    Bound<Button> _btnClose{this, "Root/Content/BG/BtnClose"};
    Bound<Node> _itemLayer{this, "Root/Content/BG/ItemLayer"};
    Bound<Node> _freeRow{this, "Root/Content/BG/ItemLayer/uiVideoRewardItem"};
    Bound<Text> _uiTxtTime{this, "Root/Content/BG/Timer/uiTxtTime"};
    ViewTimer _timer{this};
    const TVideoReward* _freeCfg = nullptr;
};

}  // namespace HotFix
