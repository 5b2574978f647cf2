/*
 * Shows the race as a flight from the scores last seen to the present ones. Binding puts the lanes
 * at the old scores; opening the page, a change of the activity's state or a new name then starts
 * FlyBalloons, and the end of a flight calls ShowResult. That leads to the reward panel, whose
 * button opens the chest, or to the lose panel. Either way ends in the activity's ClaimReward.
 */
#include "game/screens/events/ranked/UIBalloonChallengeView.h"

#include "game/config/ConfigMgr.h"
#include "game/contracts/ScreenEvents.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/DB.h"
#include "game/screens/events/UIModifyNameView.h"
#include "game/screens/events/ranked/RankList.h"

namespace HotFix {
namespace {

constexpr RankedEvent kRace{EActivityType::BalloonChallenge, "balloon_challenge", ItemPlacement::balloonchallenge,
                            AdPlacement::ad_balloonmatch_mutiplex};
constexpr int kPlayerLane = 2;
constexpr int kWinner = 1;
constexpr int kTextRaceWon = 10544;
constexpr float kBubbleGap = 1;
constexpr Seconds kFlightTime = 1s;

const IntGrid& Prize() {
    return Config().cfgTActivityConstant.BCFirstReward;
}

}  // namespace

UIBalloonChallengeView::UIBalloonChallengeView() : RankedEventView("uiBalloonChallenge", kRace) {}

void UIBalloonChallengeView::ParseComponentExt() {
    AddClickEvent(_closeBtn, &UIBalloonChallengeView::OnCloseBtnClick);
    AddClickEvent(_infoBtn, &UIBalloonChallengeView::OnClickInfo);
    AddClickEvent(_claimBtn, &UIBalloonChallengeView::OnClaimBtnClick);
    AddClickEvent(_rewardBtn, &UIBalloonChallengeView::OnShowRewardBtnClick);
    AddClickEvent(_uiClose, {this, [this] { _rewardPanel->SetActive(false); }});
    AddDismissal(_closeRewardBtn, _uiRewardItems);

    _activity = GlobalMgr::ActivityMgr().GetActivity<BalloonChallengeActivity>();
    _aiList = _activity->GetAIList();
    // Collects all lanes first and then takes out the player's, the third row. The opponents keep
    // their order, so AI 2 races in the fourth row. With fewer than three rows, at() throws.
    for (const Ref<Node>& row : _playerContent->Children()) _opponentLanes.push_back(Bind<RaceLane>(row));
    _playerLane = _opponentLanes.at(kPlayerLane);
    std::erase(_opponentLanes, _playerLane);
    // Comes last because it needs both the AI list and the sorted lanes.
    InitWithLastScore();
}

void UIBalloonChallengeView::RegisterUIEvent() {
    const Action<> refresh{this, &UIBalloonChallengeView::RefreshBalloons};
    AddEventListener<UIModifyNameView>(UIModifyNameView::EVENT_MODIFY_NAME,
                                       {this, &UIBalloonChallengeView::OnModifyName});
    AddEventListener<UIModifyNameView>(UIModifyNameView::EVENT_MODIFY_CLOSE, refresh);
    _activity->OnStateChanged.Add(refresh);
    // The activity can outlive the page, so the handler is taken off with it. The same Action is
    // used to add and to remove.
    WhenDestroyed([this, refresh] { _activity->OnStateChanged.Remove(refresh); });
}

void UIBalloonChallengeView::OnOpened() {
    const double hours = (Clock::Now() - DateTime{_activity->JoinTimeTicks()}).TotalHours();
    // Hours since joining; the floor of 0 covers a clock that now reads earlier than the join
    // time.
    DB::BalloonChallenge().LastShowTime = std::max(0.0f, static_cast<float>(hours));
    _countDown.EverySecond({this, &UIBalloonChallengeView::UpdateTimeText});
    _result.TrackOpened(_activity->GetRank());
    FlyBalloons();
}

void UIBalloonChallengeView::InitWithLastScore() {
    // Stops at the shorter of the two lists, so a missing AI or a missing lane does no harm.
    for (size_t index = 0; index < std::min(_aiList.size(), _opponentLanes.size()); ++index) {
        _opponentLanes[index]->ShowName(_aiList[index].AIName);
        _opponentLanes[index]->StartAt(static_cast<int>(_aiList[index].LastScore));
    }
    _playerLane->ShowName(DB::User().Name());
    // AddTempScore is the part of the total not flown yet: with a total of 5 and 2 of them new,
    // the balloon starts at 3 and FlyBalloons takes it to 5.
    _playerLane->StartAt(DB::BalloonChallenge().SelfTotalScore - _activity->AddTempScore());
}

void UIBalloonChallengeView::RefreshBalloons() {
    _aiList = _activity->GetAIList();
    FlyBalloons();
}

// A new flight takes over from one that is under way. The player's balloon stays up when the race resets its score.
void UIBalloonChallengeView::FlyBalloons() {
    _flight.Kill();
    const Sequence flight;
    // Adds to Goal, not to the height the balloon has reached. If a flight to 5 is cut short at 4,
    // the next one still starts counting from 5, and no win is lost.
    flight.Append(_playerLane->FlyTo(_playerLane->Goal() + _activity->AddTempScore(), kFlightTime));
    for (size_t index = 0; index < std::min(_aiList.size(), _opponentLanes.size()); ++index) {
        // Join lets the opponents fly at the same time as the player instead of one after another.
        flight.Join(_opponentLanes[index]->FlyTo(static_cast<int>(_aiList[index].CurrScore), kFlightTime));
    }
    _flight = flight.SetLink(this).OnComplete({this, &UIBalloonChallengeView::ShowResult});
    // Cleared once the goal has taken the new wins in, or the next refresh would add them a second
    // time.
    _activity->ResetAddScore();
}

void UIBalloonChallengeView::UpdateTimeText() {
    const bool isRunning = _activity->IsJoin();
    _duringTimer->SetActive(isRunning);
    _finishTimeText->GetNode()->SetActive(!isRunning);
    if (isRunning) {
        _timerText->SetText(_activity->GetRemainTimeFormat());
    } else {
        _finishTimeText->SetText("FINISH");
    }
}

void UIBalloonChallengeView::ShowResult() {
    if (!_activity->HasUnClaimReward() && !_activity->HasFailFinish()) return;
    // The flag is set only after a result has been found, so flights during the race do not use it
    // up. Later flights, such as the one after a claim, then open no second panel.
    if (std::exchange(_isShowedPanel, true)) return;
    if (_activity->HasUnClaimReward()) {
        _rewardPanel->SetActive(true);
        _rewardDesText->SetText(Format(LangMgr::GetTxt(kTextRaceWon), kWinner));
    } else {
        // The callback is bound to the activity rather than the page, so closing the panel does
        // not depend on the page still being there.
        _result.ShowLosePanel(_activity->GetRank(), false, {_activity, &BalloonChallengeActivity::ClaimReward});
        ScreenEvents::BalloonChallenge.Dispatch();
    }
}

void UIBalloonChallengeView::OnClaimBtnClick() {
    // OpenChest has the same guard, but tracking comes before it, and a second tap would report
    // the claim twice.
    if (_result.IsShowing()) return;
    _result.TrackClaimed(_activity->GetRank());
    _result.OpenChest(kWinner, Prize(), _boxIcon, {this, &UIBalloonChallengeView::OnClaimSuccess});
}

void UIBalloonChallengeView::OnClaimSuccess() {
    // Claimed before the page is tested, so the reward is settled even if the page was closed
    // while the chest was up. Only the drawing needs a living page.
    _activity->ClaimReward();
    if (!IsDestroyed()) {
        _rewardPanel->SetActive(false);
        RefreshBalloons();
    }
    ScreenEvents::BalloonChallenge.Dispatch();
}

void UIBalloonChallengeView::OnShowRewardBtnClick() {
    RankDisplay::ShowRewardBubble(_rewardBtn->GetNode(), kBubbleGap, Prize());
}

void UIBalloonChallengeView::OnCloseBtnClick() {
    _activity->CloseFailFinishView();
    CloseSelf();
}

void UIBalloonChallengeView::OnModifyName() {
    _playerLane->ShowName(DB::User().Name());
    RefreshBalloons();
}

}  // namespace HotFix
