/// The home window's tab bar and the strip of five pages that it slides. It owns the pages, tells the top banner which
/// counters each tab shows, and keeps the tabs' locks and red points. Bound to the window's root.
#pragma once

#include "game/screens/home/UIBalloonHomeWindow.h"

namespace HotFix {

class HomeNavbar : public UIBaseView {
public:
    /// Creates the pages the first time, and selects Home without announcing a change.
    void OpenOnHome();
    /// An index that is no tab leads to Home.
    void Select(int index, const Args& args = {});

    void SetChallengeView();
    void CheckTaskEntrance();
    void RefreshTaskBtnState();
    /// `isActive` also puts the tab's icon right, which would be wrong while the tab is selected.
    void RefreshChartsBtnView(bool isActive);

private:
    using Tab = UIBalloonHomeWindow::Tab;
    using enum UIBalloonHomeWindow::Tab;

    void ParseComponentExt() override;
    void CreatePages();
    void AddPage(Tab tab, const Ref<UIBaseView>& page);
    void ActivatePage(Tab tab, const Args& args);
    void SlideTo(Tab tab);
    void DrawOnly(std::optional<Tab> tab);
    void MarkSelected(const Ref<Button>& button);
    void ShowLock(Tab tab, const Ref<Node>& lock, int unlockLevel, bool withIcon = true);

    Bound<Node> _uiNavbar{this, "uiNavbar"};
    Bound<Node> _uiHome{this, "uiNavbar/uiHome"};
    Bound<Node> _uiNavbarBtns{this, "NavbarBtns/uiNavbarBtns"};
    Bound<Node> _uiNavbarSelect{this, "//uiNavbarSelect"};
    Bound<Node> _uiTaskRedPoint{this, "//uiBtnTask/Icon/uiTaskRedPoint"};
    Bound<Node> _uiTaskLock{this, "//uiBtnTask/uiTaskLock"};
    Bound<Node> _uiChallengeRedPoint{this, "//uiBtnChallenge/Icon/uiChallengeRedPoint"};
    Bound<Node> _uiChallengeLock{this, "//uiBtnChallenge/uiChallengeLock"};
    Bound<Node> _uiChartsRedPoint{this, "//uiBtnRank/Icon/uiChartsRedPoint"};
    Bound<Node> _uiRankLock{this, "//uiBtnRank/uiRankLock"};

    std::array<Ref<Button>, TabCount> _buttons;
    std::array<Ref<Node>, TabCount> _pageRoots;
    std::array<Ref<UIBaseView>, TabCount> _pages;  // Home is part of the window and has no view
    Ref<Button> _nextSelectBtn;
    int _nextSelectIndex = HomeTab;
};

}  // namespace HotFix
