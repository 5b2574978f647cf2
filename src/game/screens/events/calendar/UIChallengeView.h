/// The home window's daily-challenge page: a month at a time, each day a level. Today is free, an earlier day costs one
/// ad, and a whole month earns its trophy. There is a page for every month, but only the one shown and its two
/// neighbours hold a grid of days, so the calendar stays as light in ten years as it is now.
#pragma once

#include "game/screens/events/calendar/CalendarWidgets.h"
#include "shell/ui/ListChildAutoCenter.h"

namespace HotFix {

/// Activated without arguments, or after a challenge with one: whether the selection stays on the day just played.
class UIChallengeView : public UIDialogView {
public:
    UIChallengeView() : UIDialogView("uiChallenge") {}

private:
    void ParseComponentExt() override;
    void Refresh(const Args&) override { Init(); }
    void OnActive(const Args& args) override;

    void Init();
    void OnClickPageArrow(int direction);
    void OnSwipe(int child);
    void RefreshTitle(bool isLast);
    void RefreshMonths();
    void RefreshBalloonProgress(int year, int month);
    Task<> AwardTrophy(int year, int month);
    void ShowTrophies();
    void DismissAward();

    void OnClickDay(DateTime date);
    void ShowMark();
    void RefreshButtonState();
    Task<> OnClickNormalStart();

    Bound<Button> _uiBtnCrown{this, "Root/Content/Reward/BalloonProgress/uiBtnCrown"};
    Bound<Image> _balloonSlider{this, "Root/Content/Reward/BalloonProgress/uiBtnCrown/BalloonSlider"};
    Bound<Text> _uiTxtDone{this, "//uiTxtDone"};
    Bound<Button> _uiBtnPageArrowL{this, "Root/Content/Reward/uiBtnPageArrowL"};
    Bound<Button> _uiBtnPageArrowR{this, "Root/Content/Reward/uiBtnPageArrowR"};
    Bound<Text> _uiTxtMonth{this, "Root/Content/uiBackground/uiTxtMonth"};
    Bound<Shell::ListChildAutoCenter> _listChildAutoCenter{this, "Root/Content/uiBackground/PopUpBG/uiCalendars"};
    Bound<Node> _uiContent{this, "//uiCalendars/Viewport/uiContent"};
    Bound<Node> _uiMonth{this, "//uiCalendars/uiMonth"};
    Bound<Button> _uiPlayBtn{this, "Root/Content/uiBtnRectArea/uiPlayBtn"};
    Bound<Node> _uiImgAdIcon{this, "Root/Content/uiBtnRectArea/uiPlayBtn/uiImgAdIcon"};
    Bound<Node> _uiCompleteFlag{this, "Root/Content/uiBtnRectArea/uiCompleteFlag"};
    Bound<Button> _uiBtnClose{this, "uiSafeArea/uiTopBackGround/uiBtnClose"};
    Bound<Button> _uiBtnTrophies{this, "uiSafeArea/uiTopBackGround/uiBtnTrophies"};
    Bound<TrophyList> _uiTrophies{this, "uiSafeArea/uiTrophies"};
    Bound<Button> _uiBtnChallange{this, "uiBtnChallange"};
    Bound<Image> _uiImgChallange{this, "uiBtnChallange/animation/uiImgChallange"};

    UIChallengeViewControl _controller;
    std::array<Ref<MonthGrid>, 3> _grids;
    DateTime _selected;
    int _pageIndex = 0;  // 0 for the current month, -1 for the one before
    bool _isLast = true;
};

}  // namespace HotFix
