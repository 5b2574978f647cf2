/// The night sky of the firework rush, with its five places and the time left. While a result waits, every activation
/// and the end of the rush bring up the claim panel or the lose panel.
#pragma once

#include "game/managers/events/firework/FireworkActivity.h"
#include "game/screens/events/ranked/RankedEventView.h"

namespace HotFix {

class UIFireworkRushView : public RankedEventView {
public:
    UIFireworkRushView();

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void OnActive(const Args& args) override;
    void OnOpened() override;

    void RefreshRank();
    void GetTimeText();
    Task<> UpdateTimeText();

    /// False when no result waits.
    bool ShowPendingResult();
    void OnFireworkFinish();
    void OnClaimBtnClick();
    void OnResultTaken();
    void OnShowRewardBtnClick();
    void OnCloseBtnClick();
    void OnModifyName();

    Bound<Node> _playerContent{this, "Content/PlayerContent"};
    Bound<Node> _duringTimeContent{this, "Content/DuringTimeContent"};
    Bound<Text> _duringTimeText{this, "Content/DuringTimeContent/Image/DuringTimeText"};
    Bound<Text> _finishTimeText{this, "Content/FinishTimeText"};
    Bound<Button> _showRewardBtn{this, "Content/ShowRewardBtn"};
    Bound<Node> _uiRewardItems{this, "Content/uiRewardItems"};
    Bound<Button> _closeRewardBtn{this, "Content/CloseRewardBtn"};
    Bound<Button> _closeBtn{this, "uiSafeArea/uiTop/CloseBtn"};
    Bound<Button> _infoBtn{this, "uiSafeArea/uiTop/InfoBtn"};
    Bound<Node> _rewardPanel{this, "uiSafeArea/RewardPanel"};
    Bound<Text> _rewardDesText{this, "uiSafeArea/RewardPanel/RewardDesText"};
    Bound<Button> _claimBtn{this, "uiSafeArea/RewardPanel/ClaimBtn"};
    Bound<Node> _boxIcon{this, "uiSafeArea/RewardPanel/ClaimBtn/BoxIcon"};
    Ref<Text> _timeText;  // whichever of the two is shown

    Ref<FireworkActivity> _activity;
    int _userIndex = -1;  // the player's row
    int _selfRank = 1;    // as of the opening
};

}  // namespace HotFix
