/// The hall of the score league: the tier, the win streak, the ranking and the player's own row. When a period has
/// ended it offers the chest or shows the lose panel, and after a promotion it previews the next tier.
#pragma once

#include "game/screens/events/ranked/LeagueTier.h"
#include "game/screens/events/ranked/RankedEventView.h"
#include "game/screens/events/ranked/UIRankScrollView.h"

namespace HotFix {

class UIScoreLeagueView : public RankedEventView {
public:
    /// On the UI bus under this class, without payload.
    static constexpr auto CLOSE = "CLOSE";

    UIScoreLeagueView();

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void OnOpened() override;
    void OnLeft() override;

    Task<> RefreshView();
    void ShowTier(LeagueTier tier);
    void ShowTimeState();
    void ShowTimeLeft();
    void ShowStreak();
    void PreviewNextTier();
    void ShowSelfRank();
    void RefreshSelfInfo();

    void ShowPendingResult();
    void ShowRewardView();
    void OnClickClaimReward();
    void OnClaimSuccess();
    void OnLosePanelClosed();
    void OnModifyName();

    Bound<Image> _uiImgTitle{this, "Root/Content/uiImgTitle"};
    Bound<Text> _uiTxtTitle{this, "Root/Content/uiTxtTitle"};
    Bound<Button> _uiBtnInfo{this, "Root/Content/uiBtnInfo"};
    Bound<Button> _uiBtnClose{this, "Root/Content/uiBtnClose"};
    Bound<Image> _uiImgRankBg{this, "Root/Content/uiImgRankBg"};
    Bound<Image> _uiImgCup{this, "Root/Content/uiImgCup"};
    Bound<Node> _uiRankLights{this, "Root/Content/RankProgress/uiRankLights"};
    Bound<Node> _uiRankTxts{this, "Root/Content/RankProgress/uiRankTxts"};
    Bound<Text> _uiTxtCountDown{this, "Root/Content/uiTxtCountDown"};
    Bound<Node> _uiTxtFinish{this, "Root/Content/uiTxtFinish"};
    Bound<UIRankScrollView> _rankList{this, "Root/Content/uiRankPanel/UIRankScrollView"};
    Bound<Node> _uiImgLoadingProgress{this, "Root/Content/uiImgLoadingProgress"};
    Bound<Text> _uiTxtSelfRank{this, "Root/Content/PlayerSelf/uiTxtSelfRank"};
    Bound<Text> _uiTxtSelfName{this, "Root/Content/PlayerSelf/uiTxtSelfName"};
    Bound<Node> _uiSelfLevelUp{this, "Root/Content/PlayerSelf/uiSelfLevelUp"};
    Bound<Text> _uiTxtPlayerScore{this, "Root/Content/PlayerSelf/uiTxtPlayerScore"};
    Bound<Node> _uiPopReward{this, "Root/uiPopReward"};
    Bound<Button> _uiPopRewardBtnClose{this, "Root/uiPopReward/PopReward/uiPopRewardBtnClose"};
    Bound<Image> _uiImgRewardTrophy{this, "Root/uiPopReward/PopReward/uiImgRewardTrophy"};
    Bound<Text> _uiTxtRewardDesc{this, "Root/uiPopReward/PopReward/uiTxtRewardDesc"};
    Bound<Node> _uiImgRankUp{this, "Root/uiPopReward/PopReward/Image (2)/uiImgRankUp"};
    Bound<Text> _uiTxtRewardScore{this, "Root/uiPopReward/PopReward/Image (2)/uiTxtRewardScore"};
    Bound<Button> _uiBtnClaim{this, "Root/uiPopReward/PopReward/uiBtnClaim"};
    Bound<Image> _uiImgChest{this, "Root/uiPopReward/PopReward/uiBtnClaim/uiImgChest"};
    ViewTimer _countDown{this};

    Ref<ScoreLeagueActivity> _league;
    bool _isReRefresh = false;  // the standings have been shown, so the rank need not wait for them again
};

}  // namespace HotFix
