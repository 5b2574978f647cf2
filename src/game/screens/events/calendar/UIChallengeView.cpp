/*
 * Runs a calendar of months in which the player picks a day and starts its level. _pageIndex
 * counts months back from zero while the list counts its children forward, so an index changes its
 * sign on the way between them. Arrows, swipes and activation meet in RefreshTitle, which fills
 * the grids, picks a day and updates texts, progress and button; the mark on that day waits for
 * ShowMark. RefreshButtonState decides whether an ad is due, and OnClickNormalStart acts on what
 * it shows.
 */
#include "game/screens/events/calendar/UIChallengeView.h"

#include "core/ui/UIRoot.h"
#include "engine/ui/Layout.h"
#include "framework/extensions/UIUtils.h"
#include "game/player/DB.h"
#include "game/player/RuntimeUtils.h"
#include "game/player/ads/AdsUtils.h"
#include "game/player/analytics/TrackLogic.h"

namespace HotFix {

void UIChallengeView::ParseComponentExt() {
    AddClickEvent(_uiBtnClose, nullptr);  // A tab is left by the tab bar.
    AddClickEvent(_uiBtnPageArrowL, {this, &UIChallengeView::OnClickPageArrow, -1});
    AddClickEvent(_uiBtnPageArrowR, {this, &UIChallengeView::OnClickPageArrow, +1});
    AddClickEvent(_uiPlayBtn, &UIChallengeView::OnClickNormalStart, {.scale = 0.92f});
    AddClickEvent(_uiBtnTrophies, &UIChallengeView::ShowTrophies);
    AddClickEvent(_uiBtnCrown, &UIChallengeView::ShowTrophies);
    AddClickEvent(_uiBtnChallange, &UIChallengeView::DismissAward, {.enableAni = false});
    _listChildAutoCenter->MoveEndCallback = {this, &UIChallengeView::ShowMark};
    // The award is lent to the pop-up layer while it shows, and goes with the page.
    WhenDestroyed([award = _uiBtnChallange->GetNode()] { Destroy(award); });

    for (Ref<MonthGrid>& grid : _grids) {
        // The grids are copied once here and from then on only moved between pages and filled
        // again.
        grid = Bind<MonthGrid>(_uiMonth->Clone(_uiMonth->Parent()));
        grid->Root->SetName("uiContent");
        grid->OnClickDay = {this, &UIChallengeView::OnClickDay};
    }
}

void UIChallengeView::Init() {
    _controller.LoadData();
    _pageIndex = 0;
    _selected = _controller.Today();

    // New pages are copies of the first, which must not bring its grid along.
    for (const Ref<MonthGrid>& grid : _grids) grid->SetParent(_uiMonth->Parent());
    UIUtils::CreatChild(_uiContent, _controller.MinSubMonth());
    Layout::Rebuild(_uiContent);
    _listChildAutoCenter->InitList(0, {this, &UIChallengeView::OnSwipe});
    RefreshMonths();
    RefreshButtonState();
}

void UIChallengeView::OnActive(const Args& args) {
    // A view activated again after midnight starts over, so that the new day is unlocked and a new
    // month gets its page.
    if (!UIChallengeViewControl::IsAlikeDay(Clock::Now(), _controller.Today())) Init();
    // Without an argument the flag keeps its last value.
    _isLast = args.Find<bool>(0).value_or(_isLast);
    RefreshTitle(_isLast);
    _listChildAutoCenter->SkipIndex(-_pageIndex);
}

void UIChallengeView::OnClickPageArrow(int direction) {
    const int next = _pageIndex + direction;
    // With five months the offsets run from 0 to -4: a step to -5 is refused because
    // IsMinMonth(-4) finds 5 - 4 <= 1, and a step to 1 because nothing follows the current month.
    if (next > 0 || _controller.IsMinMonth(next + 1)) return;
    _pageIndex = next;
    _listChildAutoCenter->SkipIndex(-_pageIndex);
    RefreshTitle(false);
}

void UIChallengeView::OnSwipe(int child) {
    _pageIndex = -child;
    RefreshTitle(false);
}

void UIChallengeView::RefreshTitle(bool isLast) {
    const int year = _controller.GetYear(_pageIndex), month = _controller.GetMouth(_pageIndex);
    RefreshMonths();
    const int latestOpenDay = _controller.GetNoMaxFinishByDay(year, month);
    // With isLast the chosen day stays unless it lies after the latest open one: day 10 stays
    // while 14 is open, but after winning 14 with 12 open the choice falls back to 12.
    _selected = DateTime::Of(year, month, isLast ? std::min(latestOpenDay, _selected.Day()) : latestOpenDay);
    RefreshButtonState();  // The mark follows when the list has come to rest.

    _uiBtnPageArrowL->GetNode()->SetActive(!_controller.IsMinMonth(_pageIndex));
    _uiBtnPageArrowR->GetNode()->SetActive(_pageIndex < 0);
    RefreshBalloonProgress(year, month);
    _uiTxtMonth->SetText(Format("{0}  {1}", LangMgr::GetTxt(Constant::MONTH_LANGUAGE.at(month)), year));
    ShowTrophy(_balloonSlider, month);
    ShowTrophy(_uiBtnCrown->GetComponent<Image>(), month);
}

void UIChallengeView::RefreshMonths() {
    // Page 4 uses pages 3, 4 and 5 with grids 1, 2 and 0. One step on, pages 4 and 5 keep grids 2
    // and 0, and grid 1 moves from page 3 to page 6.
    for (int page = -_pageIndex - 1; page <= -_pageIndex + 1; ++page) {
        // A page keeps its grid for as long as it is in reach.
        const Ref<MonthGrid>& grid = _grids[static_cast<size_t>(page + 1) % _grids.size()];
        const bool exists = page >= 0 && page < _controller.MinSubMonth();
        grid->SetActive(exists);
        if (!exists) continue;
        grid->SetParent(_uiContent->Child(page));
        grid->Fill(_controller.GetMonthStart(-page), _controller.GetEndDay(-page));
    }
}

void UIChallengeView::RefreshBalloonProgress(int year, int month) {
    const int totalDay = DateTime::DaysInMonth(year, month);
    const int completeDay = UIChallengeViewControl::CountFinishedDays(year, month);
    _balloonSlider->FillTo(static_cast<float>(completeDay) / static_cast<float>(totalDay), 200ms);
    _uiTxtDone->SetText(Format("{0}/{1}", completeDay, totalDay));
    // This runs on each title refresh, so the opened box is what stops a second award.
    if (completeDay == totalDay && !DB::Challenge().GetOpenedBox(year, month)) AwardTrophy(year, month);
}

Task<> UIChallengeView::AwardTrophy(int year, int month) {
    // Saved before the animation, so that a refresh while it plays does not award the trophy
    // again.
    DB::Challenge().SaveBoxInfo(year, month);
    // March 2025 is reported as 202503.
    TrackLogic::GetThrophies(year * 100 + month);

    const Ref<Node> trophy = _uiImgChallange->GetNode();
    ShowTrophy(_uiImgChallange, month);
    // Over the home screen's tab bar too, as any other pop-up of the home screen is: the page lies beneath that bar.
    _uiBtnChallange->GetNode()->SetParent(UIRoot::Instance()->UIRootMiddle, false);
    _uiBtnChallange->GetNode()->SetActive(true);
    trophy->SetLocalScale(0.5f);
    _uiImgChallange->SetAlpha(0);
    _uiImgChallange->FadeTo(1, 500ms).SetEase(Ease::OutBack);
    co_await trophy->ScaleTo(1, 500ms).SetEase(Ease::OutSine);
    // The award may have been dismissed during the half second; the endless pulse then must not
    // start.
    if (trophy->IsActiveInHierarchy())
        trophy->ScaleTo(0.9f, 1500ms).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

void UIChallengeView::DismissAward() {
    SoundExtend::PlaySound(SoundId::Click);
    _uiBtnChallange->GetNode()->SetActive(false);
    _uiBtnChallange->GetNode()->SetParent(Root, false);
    // The pulse has no end of its own, so it is stopped here.
    Tween::KillSubtree(_uiImgChallange->GetNode());
}

void UIChallengeView::ShowTrophies() {
    _uiTrophies->SetActive(true);
    _uiTrophies->RefreshTrophies(_controller);
}

void UIChallengeView::OnClickDay(DateTime date) {
    _selected = date;
    ShowMark();
}

void UIChallengeView::ShowMark() {
    for (const Ref<MonthGrid>& grid : _grids) grid->Mark(_selected);
    RefreshButtonState();
}

void UIChallengeView::RefreshButtonState() {
    const Challenge& challenge = DB::Challenge();
    const int year = _selected.Year(), month = _selected.Month(), day = _selected.Day();
    const bool finished = challenge.IsFinishByDay(year, month, day);
    _uiPlayBtn->GetNode()->SetActive(!finished);
    _uiCompleteFlag->SetActive(finished);
    // The icon is more than a picture: OnClickNormalStart asks for an ad exactly when it is
    // active, so it must match the selection.
    _uiImgAdIcon->SetActive(!finished && challenge.CanWatchVide(year, month, day) && _selected != _controller.Today());
}

Task<> UIChallengeView::OnClickNormalStart() {
    Challenge& challenge = DB::Challenge();
    // Copied, because the selection can change while the ad is awaited.
    const DateTime date = _selected;
    if (_uiImgAdIcon->IsActive()) {
        if (!co_await AdsUtils::I().ShowRewardAdsAsync(AdPlacement::ad_dailychallenge, DB::User().Level)) co_return;
        const int key = Challenge::DayToInt(date);
        DayInfo info = challenge.Data.ValueOr(key, {});
        info.CanWatchVideo = false;
        challenge.Data.Set(key, info);
        RefreshButtonState();  // Backing out of the picker must not cost a second ad.
    }
    UIChallengeViewControl::SaveChallengeDate(date.Year(), date.Month(), date.Day());
    // The level depends on month and day only, so the same date in another year opens the same
    // level.
    RuntimeUtils::OpenBooster(Challenge::DataToLevel(date.Month(), date.Day()), LevelType::Challenge,
                              BoosterDialogSource::Challenge);
}

}  // namespace HotFix
