/*
 * Shows the player's league: tier, time, streak, own score and rank, and the result of a finished
 * round. RefreshView redraws all of it and is run on opening, on each change of the league's
 * state, after a rename and after the lose panel. It ranks the players before anything reads a
 * rank, and holds the own rank back until the list beside it has had its loading time, except
 * where a rank was already shown or the league has just been reset.
 */
#include "game/screens/events/ranked/UIScoreLeagueView.h"

#include "core/localization/LanguageText.h"
#include "engine/platform/Device.h"
#include "framework/time/DateUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/DB.h"
#include "game/screens/events/UIModifyNameView.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

constexpr RankedEvent kLeague{EActivityType::ScoreLeague, "streak_league", ItemPlacement::league};
constexpr int kListedPlaces = UIRankScrollView::kListedPlaces;
constexpr auto kNoRank = "--";

void ShowCup(const Ref<Image>& image, LeagueTier tier) {
    SetSprite(image, tier.Cup());
    image->SetNativeSize();
}

}  // namespace

UIScoreLeagueView::UIScoreLeagueView() : RankedEventView("uiScoreLeague", kLeague) {}

void UIScoreLeagueView::ParseComponentExt() {
    _league = GlobalMgr::ActivityMgr().GetActivity<ScoreLeagueActivity>();
    _uiSelfLevelUp->SetActive(false);
    AddClickEvent(_uiBtnInfo, &UIScoreLeagueView::OnClickInfo);
    AddClickEvent(_uiBtnClose, &UIScoreLeagueView::CloseSelf);
    AddClickEvent(_uiBtnClaim, &UIScoreLeagueView::OnClickClaimReward);
    AddClickEvent(_uiPopRewardBtnClose, {this, [this] { _uiPopReward->SetActive(false); }});
}

void UIScoreLeagueView::RegisterUIEvent() {
    AddEventListener<UIModifyNameView>(UIModifyNameView::EVENT_MODIFY_NAME, {this, &UIScoreLeagueView::OnModifyName});
    AddEventListener<UIModifyNameView>(UIModifyNameView::EVENT_MODIFY_CLOSE,
                                       {this, &UIScoreLeagueView::ShowPendingResult});
    _league->OnLeagueStateChange.Add({this, &UIScoreLeagueView::RefreshView});
    // Pairs with the Add above; the league would otherwise keep a handler to a destroyed screen.
    WhenDestroyed([this] { _league->OnLeagueStateChange.Remove({this, &UIScoreLeagueView::RefreshView}); });
}

void UIScoreLeagueView::OnOpened() {
    RefreshView();  // Before the report, because a new league has no ranks until it is first ranked.
    _result.TrackOpened(_league->GetPlayerSelf()->Rank, ToInt(_league->LeagueType()));
}

void UIScoreLeagueView::OnLeft() {
    UIEvent::DispatchEvent<UIScoreLeagueView>(CLOSE);
}

Task<> UIScoreLeagueView::RefreshView() {
    co_await WhileAlive(this);
    _league->RankPlayers();
    const Ref<ScoreLeaguePlayer> self = _league->GetPlayerSelf();
    // Hidden first and shown again by ShowPendingResult if a reward still waits, so a panel from
    // an earlier state does not linger.
    _uiPopReward->SetActive(false);
    ShowPendingResult();
    ShowTier(LeagueTier(_league->LeagueType()));
    ShowTimeState();
    ShowStreak();
    _uiTxtSelfRank->SetText(kNoRank);
    _uiTxtSelfName->SetText(self->PlayerName);
    _uiTxtPlayerScore->SetText(std::to_string(self->TotalScore()));

    if (_league->JustReset()) {
        _league->SetJustReset(false);
        // After a reset with promotion, and before the player has joined again, the next tier is
        // previewed with no rank and a score of 0. The early return keeps the list hidden and
        // skips the loading steps.
        if (!_league->IsJoin() && _league->CheckLeagueUp(self)) {
            PreviewNextTier();
            co_return;
        }
        RefreshSelfInfo();
    } else if (_isReRefresh) {
        ShowSelfRank();
    }
    _rankList->Root->SetActive(!_league->IsReset());

    // The same delay as in UIRankScrollView::Load, so the own rank and the list appear together.
    co_await Delay(UIRankScrollView::kLoadTime);
    if (!Device::IsOnline()) co_return;
    _uiImgLoadingProgress->SetActive(false);
    if (!_league->IsReset()) RefreshSelfInfo();
    _isReRefresh = true;
}

void UIScoreLeagueView::ShowTier(LeagueTier tier) {
    _uiTxtTitle->SetText(tier.Title());
    SetSprite(_uiImgTitle, tier.TitleBackdrop());
    SetSprite(_uiImgRankBg, tier.Hall());
    ShowCup(_uiImgCup, tier);
}

void UIScoreLeagueView::ShowTimeState() {
    const bool isRunning = _league->IsJoin();
    _uiTxtFinish->SetActive(!isRunning);
    _uiTxtCountDown->GetNode()->SetActive(isRunning);
    if (!isRunning) return;
    _countDown.EverySecond({this, &UIScoreLeagueView::ShowTimeLeft});
}

void UIScoreLeagueView::ShowTimeLeft() {
    const TimeSpan left = DateTime{_league->EndTimeTicks()} - Clock::Now();
    // Holds the remaining time at the smallest positive span, so the formatter gets neither zero
    // nor a negative value.
    _uiTxtCountDown->SetText(DateUtils::FormatToCommonFormat(std::max(left, TimeSpan{1})));
}

// Both lookups are clamped to what exists. With four lights, a streak of 7 lights the last one,
// index 3; with only three point values, that step shows the value at index 2. Each light needs a
// text at the same position.
void UIScoreLeagueView::ShowStreak() {
    const IntList& points = Config().cfgTActivityConstant.LeagueMultiScore;
    const int streak = std::clamp(_league->PlayerWinCount(), 0, _uiRankLights->ChildCount() - 1);
    for (int step = 0; step < _uiRankLights->ChildCount(); ++step) {
        _uiRankLights->Child(step)->SetActive(step == streak);
        const Ref<Text> label = _uiRankTxts->Child(step)->GetComponent<Text>();
        label->SetColor(step == streak ? kWhite : kBlack);
        label->SetText(Format("+{0}", points.at(std::min<size_t>(step, points.size() - 1))));
    }
}

void UIScoreLeagueView::PreviewNextTier() {
    ShowTier(LeagueTier(_league->LeagueType()).Next());
    _uiTxtSelfRank->SetText(kNoRank);
    _uiTxtPlayerScore->SetText("0");
    _uiSelfLevelUp->SetActive(false);
    _rankList->Root->SetActive(false);
}

// Beyond the listed places nothing is written, and the dashes set by RefreshView remain.
void UIScoreLeagueView::ShowSelfRank() {
    const int rank = _league->GetPlayerSelf()->Rank;
    if (rank <= kListedPlaces) _uiTxtSelfRank->SetText(std::to_string(rank));
}

void UIScoreLeagueView::RefreshSelfInfo() {
    const Ref<ScoreLeaguePlayer> self = _league->GetPlayerSelf();
    if (self->Rank > kListedPlaces) return;
    ShowSelfRank();
    _uiSelfLevelUp->SetActive(_league->CheckLeagueUp(self));
}

// Also runs when the rename dialog closes, so a result still waiting then is brought up again.
void UIScoreLeagueView::ShowPendingResult() {
    if (_league->HasUnClaimReward()) ShowRewardView();
    if (_league->HasFailFinish()) {
        // A loser's exact rank is not passed on; the panel gets the last listed place with a plus,
        // "100+".
        _result.ShowLosePanel(kListedPlaces, true, {this, &UIScoreLeagueView::OnLosePanelClosed});
    }
}

void UIScoreLeagueView::ShowRewardView() {
    const Ref<ScoreLeaguePlayer> self = _league->GetPlayerSelf();
    const LeagueTier tier(_league->LeagueType());
    _uiPopReward->SetActive(true);
    _uiTxtRewardScore->SetText(std::to_string(self->TotalScore()));
    _uiImgRankUp->SetActive(_league->CheckLeagueUp(self));
    ShowCup(_uiImgRewardTrophy, tier);
    // The pattern is fetched by its language id and not read from the label, because SetText below
    // replaces the placeholders and the panel can be shown more than once.
    const std::string pattern = LangMgr::GetTxt(_uiTxtRewardDesc->GetComponent<LanguageText>()->LanguageID);
    _uiTxtRewardDesc->SetText(Format(pattern, self->Rank, tier.Title()));
    RankDisplay::ShowChestIcon(_uiImgChest, self->Rank);
}

void UIScoreLeagueView::OnClickClaimReward() {
    const Ref<ScoreLeaguePlayer> self = _league->GetPlayerSelf();
    const TLeagueReward* reward = _league->GetRankReward(self);
    if (!reward) return OnClaimSuccess();  // There is nothing to hand out, but the league must go on.
    _result.OpenChest(self->Rank, reward->Items, _uiImgChest->GetNode(), {this, &UIScoreLeagueView::OnClaimSuccess});
}

void UIScoreLeagueView::OnClaimSuccess() {
    // The screen may have been closed while the chest was open; the league is told of the claim
    // regardless.
    if (!IsDestroyed()) _uiPopRewardBtnClose->GetNode()->SetActive(false);
    _league->OnPlayerClaimReward();
    _result.TrackClaimed(_league->GetPlayerSelf()->Rank, ToInt(_league->LeagueType()));
}

void UIScoreLeagueView::OnLosePanelClosed() {
    // Has to come before RefreshView, which looks for pending results again and would reopen the
    // panel for a loss still marked as unseen.
    _league->OnLoseViewSeen();
    if (!IsDestroyed()) RefreshView();
}

void UIScoreLeagueView::OnModifyName() {
    // The league keeps its own copy of the player's name, which RefreshView reads, so it is
    // updated first.
    _league->GetPlayerSelf()->SetName(DB::User().Name);
    RefreshView();
}

}  // namespace HotFix
