/*
 * Runs a leaderboard page that holds one chart type at a time in _type, and settles the finished
 * week. The navigation event starts a refresh, which deals with an unclaimed week first and then,
 * if the board is ready, starts the countdown and loads the list and the player's own row. A win
 * waits for the chest before ClaimReward is called, a loss calls it at once, and the name prompt
 * holds back while a reward is still unclaimed.
 */
#include "game/screens/events/ranked/UIChartsView.h"

#include "engine/platform/Device.h"
#include "engine/ui/Layout.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/time/DateUtils.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/opponents/AIMgr.h"
#include "game/player/DB.h"
#include "game/screens/events/UIModifyNameView.h"
#include "game/screens/events/ranked/ChartScroll.h"
#include "game/screens/home/UIBalloonHomeWindow.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

constexpr RankedEvent kCharts{EActivityType::Charts, "leaderboard", ItemPlacement::charts,
                              AdPlacement::ad_leaderboard_mutiplex};
constexpr int kTextWeeklyPlace = 10575;
constexpr float kPreviewGap = 120;
const Color kIdleTabText{96 / 255.f, 159 / 255.f, 212 / 255.f, 1};

// Needs the network, the bots' group and at least one bot score for each listed place. Callers
// that get false load no list, and the refreshes then leave the loading indicator as it was.
bool IsBoardReady() {
    return Device::IsOnline() && AIMgr::ExistAIGroup(AIMgr::GroupType::Charts) &&
           std::ssize(DB::Charts().TotalBotScoreDic()) >= ChartScroll::ListedPlaces();
}

bool IsWeekUnclaimed() {
    return DB::Charts().HasUnclaimedReward;
}

// Small counts carry an x and larger ones stand alone: 9 is shown as "x9", 10 as "10".
void ShowPreviewSlot(const Ref<Node>& slot, int itemId, int count) {
    constexpr int kFirstPlainCount = 10;
    slot->Find<Image>("Icon")->SetSprite(ItemSprite(itemId));
    slot->Find<Text>("Text")->SetText(Format(count >= kFirstPlainCount ? "{0}" : "x{0}", count));
}

}  // namespace

// The list and the own row get their paths here and not in the header, which only forward-declares
// ChartScroll and ChartItem. The destructor is defined in this file for the same reason.
UIChartsView::UIChartsView()
    : UIDialogView("uiCharts"),
      _chartScrollView(this, "Root/Content/ChartsContent/ChartScroll"),
      _selfInfo(this, "Root/Content/SelfInfo"),
      _result(kCharts) {}

UIChartsView::~UIChartsView() = default;

void UIChartsView::ParseComponentExt() {
    _activity = GlobalMgr::ActivityMgr().GetActivity<ChartsActivity>();
    AddClickEvent(_rewardCloseBtn, &UIChartsView::OnRewardCloseBtnClick);
    AddClickEvent(_claimBtn, &UIChartsView::OnClaimBtnClick);
    AddClickEvent(_uiClose, {this, [this] { _rewardPanel->SetActive(false); }});
    _selfInfo->AnimateChestTaps();
    // The child's position is passed on as the page number and later cast to ChartType, so the
    // order of the tabs in the scene must match the order of the enum.
    for (int page = 0; page < _pageContent->ChildCount(); ++page) {
        AddClickEvent(_pageContent->Child(page)->GetComponent<Button>(), {this, &UIChartsView::OnPageItemClick, page},
                      {.enableAni = false});
    }
    // Paints the initial choice, because a tap on the tab already chosen returns before it gets to
    // ShowTabs.
    ShowTabs();

    Listen(Global::Dispatcher(), ChartsActivity::CHARTS_STATE_CHANGED, {this, &UIChartsView::ShowWeekResult});
    Listen(Global::Dispatcher(), ChartsActivity::CHARTS_STATE_DONE, {this, &UIChartsView::OnActivityStateDone});
    Listen(UIEvent::Dispatcher(), UIEvent::ContactEventName<UIChartsView>(UI_SHOW_REWARD),
           {this, &UIChartsView::OnShowReward});
}

void UIChartsView::RegisterUIEvent() {
    AddEventListener<UIBalloonHomeWindow>(UIBalloonHomeWindow::EVENT_CLICK_NAVBAR,
                                          {this, &UIChartsView::OnNavbarChanged});
    AddEventListener<UIModifyNameView>(UIModifyNameView::EVENT_MODIFY_NAME, {this, &UIChartsView::OnModifyName});
    AddEventListener<UIModifyNameView>(UIModifyNameView::EVENT_MODIFY_CLOSE, {this, &UIChartsView::RefreshSelfInfo});
}

// Reports the weekly place even if the all-time board was the last one chosen.
void UIChartsView::OnActive(const Args&) {
    _result.TrackOpened(_activity->GetSelfRank(ChartType::Weekly));
    _activity->FinishPush();
}

void UIChartsView::OnClosed() {
    UIDialogView::OnClosed();
    Global::DispatchEvent(GlobalEvent::CheckPush);
}

// Expects a list of exactly two tab numbers, of which the last is compared with RankTab. Any other
// payload is ignored and leaves _isOpen and the countdown alone.
void UIChartsView::OnNavbarChanged(const BaseEvent& event) {
    const auto tabs = event.evtObj.TryAs<IntList>();
    if (!tabs || tabs->size() != 2) return;
    _isOpen = tabs->back() == UIBalloonHomeWindow::RankTab;
    if (_isOpen) {
        RefreshChartsView();
    } else {
        _countDown.Stop();
    }
}

Task<> UIChartsView::RefreshChartsView() {
    co_await WhileAlive(this);
    ShowWeekResult();
    // Comes after ShowWeekResult, so that the prompt does not open on top of a claim panel or lose
    // panel which that call has just raised.
    if (!_rewardPanel->IsActive() && !_result.IsShowing()) CheckUserName();
    if (!IsBoardReady()) co_return;

    co_await DelayFrames(2);
    // The player may have left the tab during the two frames. Without this check the countdown
    // that OnNavbarChanged stopped would start again behind another page.
    if (_isOpen) _countDown.EverySecond({this, &UIChartsView::ShowTimeLeft});
    // While a reward is unclaimed the list stays unloaded here; OnClaimSuccess loads it once the
    // chest has been taken.
    if (!IsWeekUnclaimed()) LoadList();
    RefreshSelfInfo();
    _uiImgLoadingProgress->SetActive(false);
}

// Fills the board after a pause of one second, even when the page is not the selected tab; only
// the countdown depends on that. It raises no result panel, which is left to ShowWeekResult.
Task<> UIChartsView::OnActivityStateDone() {
    co_await WhileAlive(this);
    co_await Delay(1s);
    if (!IsBoardReady()) co_return;
    if (_isOpen) _countDown.EverySecond({this, &UIChartsView::ShowTimeLeft});
    LoadList();
    RefreshSelfInfo();
    _uiImgLoadingProgress->SetActive(false);
}

void UIChartsView::OnPageItemClick(int page) {
    SoundExtend::PlaySound(SoundId::Click);
    const auto type = static_cast<ChartType>(page);
    // The exchange stores the new type and hands back the old one, so a repeated tap ends here.
    // The tabs are repainted before the readiness check, and a later refresh then loads the board
    // of the chosen type.
    if (std::exchange(_type, type) == type) return;
    ShowTabs();
    if (!IsBoardReady()) return;
    _chartScrollView->ResetScroll();
    LoadList();
    RefreshSelfInfo();
}

void UIChartsView::ShowTabs() {
    for (int page = 0; const Ref<Node>& tab : _pageContent->Children()) {
        const bool isChosen = static_cast<ChartType>(page++) == _type;
        tab->Require("Selected")->SetActive(isChosen);
        TransformExtensions::SetColors(tab->Require("Text"), isChosen ? kWhite : kIdleTabText);
    }
}

void UIChartsView::ShowTimeLeft() {
    const TimeSpan left = DateTime{_activity->EndTimeTicks()} - Clock::Now();
    _timerText->SetText(left < TimeSpan() ? "FINISH" : DateUtils::FormatToCommonFormat2(left));
}

void UIChartsView::LoadList() {
    _chartScrollView->LoadItemsByType(_type);
}

// The place is the entry's position plus one, so index 4 gives place 5. The board has to contain
// the player, as the found entry is dereferenced.
void UIChartsView::RefreshSelfInfo() {
    const std::vector<ChartItemInfo> board = _activity->GetSortListByType(_type);
    const auto self = std::ranges::find_if(board, &ChartItemInfo::IsUser);
    _selfInfo->Show(_type, static_cast<int>(self - board.begin()) + 1, *self);
}

void UIChartsView::OnShowReward(const BaseEvent& event) {
    if (const auto request = event.evtObj.TryAs<ChartRewardInfo>()) ShowRewardDetail(request->Rank, request->Pos);
}

void UIChartsView::ShowRewardDetail(int rank, Vec3 position) {
    const TRankReward* reward = _activity->GetRankReward(rank);
    if (!reward) return;
    const Ref<Node> slots = _uiRewardItems->Require("Content");
    // Each item is a pair of id and count. With three items and five slots, slots 0 to 2 are
    // filled and 3 and 4 are hidden; the slots in the scene limit how many items can be seen.
    for (size_t index = 0; const Ref<Node>& slot : slots->Children()) {
        slot->SetActive(index < reward->Items.size());
        if (slot->IsActive()) ShowPreviewSlot(slot, reward->Items[index].at(0), reward->Items[index].at(1));
        ++index;
    }
    _rewardCloseBtn->GetNode()->SetActive(true);
    _uiRewardItems->SetActive(true);
    _uiRewardItems->SetPosition(position);
    // The shift to the left is in the parent's local units and has to follow SetPosition, which
    // would overwrite it.
    _uiRewardItems->SetLocalPosition(_uiRewardItems->LocalPosition() - Vec3(kPreviewGap, 0, 0));
    Layout::Rebuild(slots);
}

void UIChartsView::OnRewardCloseBtnClick() {
    _rewardCloseBtn->GetNode()->SetActive(false);
    _uiRewardItems->SetActive(false);
}

// Can be called repeatedly: by a refresh, by a state change and by a claim that no longer holds.
// It does nothing while the week runs, when nothing is unclaimed or while the result flow is
// showing.
void UIChartsView::ShowWeekResult() {
    if (_activity->IsJoin() || !IsWeekUnclaimed() || _result.IsShowing()) return;
    const int place = _activity->GetSelfRank(ChartType::Weekly);
    if (const TRankReward* reward = _activity->GetRankReward(place)) {
        ShowClaimPanel(place, *reward);
    } else {
        ShowLosePanel(place);
    }
}

void UIChartsView::ShowClaimPanel(int place, const TRankReward& reward) {
    const bool hasMedal = place <= RankDisplay::kLastMedalPlace;
    _rewardPanel->SetActive(true);
    RankDisplay::ShowMedal(_rewardRankIcon, place);
    _rewardRankIcon2->GetNode()->SetActive(!hasMedal);
    const Ref<Node> badge = hasMedal ? _rewardRankIcon->GetNode() : _rewardRankIcon2->GetNode();
    badge->Child(0)->GetComponent<Text>()->SetText(std::to_string(place));
    RankDisplay::ShowChestIcon(_boxIcon, reward.ID);
    _rewardDesText->SetText(Format(LangMgr::GetTxt(kTextWeeklyPlace), place));
}

// Looks up the place and reward again instead of trusting what the panel showed. If they no longer
// hold, ShowWeekResult decides afresh, which can mean the lose panel or nothing.
void UIChartsView::OnClaimBtnClick() {
    const int place = _activity->GetSelfRank(ChartType::Weekly);
    const TRankReward* reward = _activity->GetRankReward(place);
    _rewardPanel->SetActive(false);
    if (!reward || !IsWeekUnclaimed()) return ShowWeekResult();
    _result.OpenChest(reward->ID, reward->Items, _boxIcon->GetNode(), {this, &UIChartsView::OnClaimSuccess});
    _result.TrackClaimed(place);
}

// The week is given up only now, so a player who quits at the chest finds it again.
void UIChartsView::OnClaimSuccess() {
    // Must precede CheckUserName and LoadList, since both depend on the week no longer being
    // unclaimed.
    _activity->ClaimReward();
    _activity->CloseDialog();
    CheckUserName();
    if (!IsDestroyed() && !IsWeekUnclaimed()) LoadList();
}

// A loss has no chest to protect, so the week is given up before the panel opens. If 100 places
// were listed, place 250 would be passed as 100 with a plus, and place 80 as 80 without one.
void UIChartsView::ShowLosePanel(int place) {
    const int listed = ChartScroll::ListedPlaces();
    _activity->ClaimReward();
    _result.ShowLosePanel(std::min(place, listed), place > listed, {this, &UIChartsView::CheckUserName});
    _activity->CloseDialog();
}

void UIChartsView::CheckUserName() {
    if (!DB::User().BModifyName && !IsWeekUnclaimed()) UIModifyNameView::Open();
}

// The own row takes the new name even when the board is not ready; the list waits for that.
void UIChartsView::OnModifyName() {
    RefreshSelfInfo();
    if (IsBoardReady()) LoadList();
}

}  // namespace HotFix
