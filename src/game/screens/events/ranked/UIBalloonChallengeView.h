/// The balloon race: five balloons rise from the wins shown last time to the wins of now, the player's in the middle.
/// Once they have arrived, a finished race shows its claim panel or the lose panel, once for each opening.
#pragma once

#include "game/managers/events/challenge/BalloonChallengeActivity.h"
#include "game/screens/events/ranked/RaceLane.h"
#include "game/screens/events/ranked/RankedEventView.h"

namespace HotFix {

class UIBalloonChallengeView : public RankedEventView {
public:
    UIBalloonChallengeView();

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void OnOpened() override;

    void InitWithLastScore();
    void RefreshBalloons();
    void FlyBalloons();
    void UpdateTimeText();

    void ShowResult();
    void OnClaimBtnClick();
    void OnClaimSuccess();
    void OnShowRewardBtnClick();
    void OnCloseBtnClick();
    void OnModifyName();

    Bound<Node> _playerContent{this, "Root/Content/Cont/PlayerContent"};
    Bound<Node> _duringTimer{this, "Root/Content/DuringTimer"};
    Bound<Text> _timerText{this, "Root/Content/DuringTimer/TimerText"};
    Bound<Text> _finishTimeText{this, "Root/Content/FinishTimeText"};
    Bound<Button> _rewardBtn{this, "Root/Content/RewardBtn"};
    Bound<Node> _uiRewardItems{this, "Root/Content/RewardBtn/uiRewardItems"};
    Bound<Button> _closeRewardBtn{this, "Root/Content/CloseRewardBtn"};
    Bound<Button> _infoBtn{this, "uiSafeArea/uiTop/InfoBtn"};
    Bound<Button> _closeBtn{this, "uiSafeArea/uiTop/CloseBtn"};
    Bound<Node> _rewardPanel{this, "uiSafeArea/RewardPanel"};
    Bound<Button> _uiClose{this, "uiSafeArea/RewardPanel/BG/uiClose"};
    Bound<Text> _rewardDesText{this, "uiSafeArea/RewardPanel/BG/RewardDesText"};
    Bound<Button> _claimBtn{this, "uiSafeArea/RewardPanel/BG/ClaimBtn"};
    Bound<Node> _boxIcon{this, "uiSafeArea/RewardPanel/BG/ClaimBtn/BoxIcon"};
    Ref<RaceLane> _playerLane;
    std::vector<Ref<RaceLane>> _opponentLanes;
    ViewTimer _countDown{this};
    Tween _flight;

    Ref<BalloonChallengeActivity> _activity;
    std::vector<BalloonChallengeAIInfo> _aiList;
    bool _isShowedPanel = false;
};

}  // namespace HotFix
