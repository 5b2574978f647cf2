/// The home window's leaderboard tab: a weekly board that pays a chest by place, and an all-time board. It is made once
/// with `UIDialogView::Create`, activated at each visit, and fills itself when the navigation bar announces its tab.
/// The end of a week brings up the claim panel or the lose panel, whichever tab is selected.
#pragma once

#include "game/managers/events/charts/ChartsActivity.h"
#include "game/screens/events/ranked/RankResultFlow.h"

namespace HotFix {

class ChartItem;
class ChartScroll;

/// Asks the charts page to preview the reward of a place beside a point in the world.
struct ChartRewardInfo {
    int Rank = 0;
    Vec3 Pos{0};
};

class UIChartsView : public UIDialogView {
public:
    /// On the UI bus under this class, with a ChartRewardInfo.
    static constexpr auto UI_SHOW_REWARD = "UI_SHOW_REWARD";

    UIChartsView();
    ~UIChartsView() override;

private:
    void ParseComponentExt() override;
    void RegisterUIEvent() override;
    void OnActive(const Args& args) override;
    void OnClosed() override;

    // The boards.
    void OnNavbarChanged(const BaseEvent& event);
    Task<> RefreshChartsView();
    Task<> OnActivityStateDone();
    void OnPageItemClick(int page);
    void ShowTabs();
    void ShowTimeLeft();
    void LoadList();
    void RefreshSelfInfo();

    // The reward preview.
    void OnShowReward(const BaseEvent& event);
    void ShowRewardDetail(int rank, Vec3 position);
    void OnRewardCloseBtnClick();

    // The end of the week.
    void ShowWeekResult();
    void ShowClaimPanel(int place, const TRankReward& reward);
    void OnClaimBtnClick();
    void OnClaimSuccess();
    void ShowLosePanel(int place);

    void CheckUserName();
    void OnModifyName();

    Bound<Node> _pageContent{this, "Root/Content/PageContent"};
    Bound<Text> _timerText{this, "Root/Content/PageContent/Weekly/Timer/TimerText"};
    Bound<Node> _uiImgLoadingProgress{this, "Root/Content/uiImgLoadingProgress"};
    Bound<Node> _uiRewardItems{this, "Root/Content/uiRewardItems"};
    Bound<Button> _rewardCloseBtn{this, "Root/Content/RewardCloseBtn"};
    Bound<Node> _rewardPanel{this, "Root/Content/RewardPanel"};
    Bound<Button> _uiClose{this, "Root/Content/RewardPanel/BG/uiClose"};
    Bound<Image> _rewardRankIcon{this, "Root/Content/RewardPanel/BG/rankBG/RewardRankIcon"};
    Bound<Image> _rewardRankIcon2{this, "Root/Content/RewardPanel/BG/rankBG/RewardRankIcon2"};
    Bound<Text> _rewardDesText{this, "Root/Content/RewardPanel/BG/RewardDesText"};
    Bound<Button> _claimBtn{this, "Root/Content/RewardPanel/BG/ClaimBtn"};
    Bound<Image> _boxIcon{this, "Root/Content/RewardPanel/BG/ClaimBtn/BoxIcon"};
    Bound<ChartScroll> _chartScrollView;
    Bound<ChartItem> _selfInfo;
    ViewTimer _countDown{this};

    Ref<ChartsActivity> _activity;
    ChartType _type = ChartType::Weekly;
    bool _isOpen = false;  // the page is the selected tab
    RankResultFlow _result;
};

}  // namespace HotFix
