/*
 * Draws the rush's standings into the rows of the scene, keeps its clock and leads the player
 * through the result. GetTimeText chooses the label that _timeText points to, and a loop writes to
 * it every frame, so the choice must be made before the loop starts and again when the rush ends.
 * Activation and the finish event both go through ShowPendingResult, and a win and a loss both end
 * in OnResultTaken, which confirms the result and then notifies the listeners of
 * ScreenEvents::Firework.
 */
#include "game/screens/events/ranked/UIFireworkRushView.h"

#include "framework/time/DateUtils.h"
#include "game/config/ConfigMgr.h"
#include "game/contracts/ScreenEvents.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/player/DB.h"
#include "game/screens/events/UIModifyNameView.h"
#include "game/screens/events/ranked/RankList.h"
#include "game/screens/shared/ItemDisplay.h"

namespace HotFix {
namespace {

constexpr RankedEvent kRush{EActivityType::FireworkRush, "fireworks_rush", ItemPlacement::fireworksrush,
                            AdPlacement::ad_fireworkrush_mutiplex};
constexpr int kWinner = 1;
constexpr int kTextEndsIn = 10313;
constexpr int kTextRushWon = 10434;
constexpr float kBubbleGap = 0.2f;
constexpr auto kOwnScoreFrame = "ranking_img_scoreBGme";

const IntGrid& Prize() {
    return Config().cfgTActivityConstant.FRFirstReward;
}

// While the player's rush runs, this counts down to the end of the join period and stops at zero.
// Otherwise it counts down to the end of the event behind a translated label, and gives an empty
// text once that has passed.
std::string TimeTextOf(const ActivityBase& rush) {
    if (rush.IsJoin()) {
        const TimeSpan left = DateTime{rush.JoinEndTimeTicks()} - Clock::Now();
        return DateUtils::FormatToCommonFormat2(std::max(left, TimeSpan()));
    }
    const TimeSpan left = DateTime{rush.EndTimeTicks()} - Clock::Now();
    if (left <= TimeSpan()) return "";
    return LangMgr::GetTxt(kTextEndsIn) + " : " + DateUtils::FormatTimeSpan(left, "h:mm:ss");
}

}  // namespace

UIFireworkRushView::UIFireworkRushView() : RankedEventView("uiFireworkRush", kRush) {}

void UIFireworkRushView::ParseComponentExt() {
    _activity = GlobalMgr::ActivityMgr().GetActivity<FireworkActivity>();
    AddClickEvent(_closeBtn, &UIFireworkRushView::OnCloseBtnClick);
    AddClickEvent(_infoBtn, &UIFireworkRushView::OnClickInfo);
    AddClickEvent(_showRewardBtn, &UIFireworkRushView::OnShowRewardBtnClick);
    AddClickEvent(_claimBtn, &UIFireworkRushView::OnClaimBtnClick);
    AddDismissal(_closeRewardBtn, _uiRewardItems);

    GetTimeText();
    // Sets _userIndex, from which the rank follows: row 2 means rank 3. The index stays at -1 if
    // no drawn row is the player's.
    RefreshRank();
    if (_userIndex >= 0) _selfRank = _userIndex + 1;
    _result.TrackOpened(_selfRank);
    _rewardDesText->SetText(Format(LangMgr::GetTxt(kTextRushWon), _selfRank));
}

void UIFireworkRushView::RegisterUIEvent() {
    Listen(Global::Dispatcher(), FireworkActivity::EventFireworkFinish, {this, &UIFireworkRushView::OnFireworkFinish});
    AddEventListener<UIModifyNameView>(UIModifyNameView::EVENT_MODIFY_NAME, {this, &UIFireworkRushView::OnModifyName});
}

// A waiting result leaves the rows as they are, since OnResultTaken redraws them before it
// confirms.
void UIFireworkRushView::OnActive(const Args&) {
    if (!ShowPendingResult()) RefreshRank();
}

void UIFireworkRushView::OnOpened() {
    UpdateTimeText();
}

void UIFireworkRushView::RefreshRank() {
    const std::vector<FireworkPlayerInfo> ranking = _activity->GetSortList();
    // The smaller of the two numbers keeps both indexings in range; rows without an entry are left
    // untouched.
    const int count = std::min(_playerContent->ChildCount(), static_cast<int>(ranking.size()));
    for (int index = 0; index < count; ++index) {
        const Ref<Node> row = _playerContent->Child(index);
        const FireworkPlayerInfo& entry = ranking[index];
        row->Find<Text>("RankText")->SetText(std::to_string(index + 1));
        row->Find<Text>("NameText")->SetText(entry.Name);
        row->Find<Text>("ScoreBG/ScoreText")->SetText(std::to_string(static_cast<int>(entry.Score)));
        if (!entry.IsUser) continue;
        _userIndex = index;
        SetSprite(row->Find<Image>("itemBG"), RankDisplay::kOwnRowFrame);
        SetSprite(row->Find<Image>("ScoreBG"), kOwnScoreFrame);
    }
}

void UIFireworkRushView::GetTimeText() {
    const bool isRunning = _activity->IsJoin();
    _duringTimeContent->SetActive(isRunning);
    _finishTimeText->GetNode()->SetActive(!isRunning);
    _timeText = isRunning ? _duringTimeText.Get() : _finishTimeText.Get();
}

// Reads _timeText anew on each pass, so a label switched by GetTimeText is picked up on the next
// frame. The loop has no exit of its own.
Task<> UIFireworkRushView::UpdateTimeText() {
    co_await WhileAlive(this);
    while (true) {
        if (!_activity->IsOpen()) _timeText->SetText(TimeTextOf(*_activity));
        co_await NextFrame();
    }
}

// An unclaimed reward takes precedence, so one call raises at most one panel. The answer tells
// OnActive whether to redraw the standings.
bool UIFireworkRushView::ShowPendingResult() {
    if (_activity->HasUnClaimReward()) {
        _rewardPanel->SetActive(true);
        return true;
    }
    if (!_activity->HasFailFinish()) return false;
    _result.ShowLosePanel(_activity->GetRank(), false, {this, &UIFireworkRushView::OnResultTaken});
    return true;
}

void UIFireworkRushView::OnFireworkFinish() {
    GetTimeText();
    ShowPendingResult();
}

void UIFireworkRushView::OnClaimBtnClick() {
    // The reward panel stays up until OnResultTaken, so the button could be tapped again while the
    // chest is showing. This keeps the claim from being tracked and opened twice.
    if (_result.IsShowing()) return;
    _result.TrackClaimed(_selfRank);
    _result.OpenChest(kWinner, Prize(), _boxIcon, {this, &UIFireworkRushView::OnResultTaken});
}

// Confirming resets the rush and with it the player's score, so the final standings are drawn first.
void UIFireworkRushView::OnResultTaken() {
    // The screen may be gone by the time the chest or the lose panel reports back. Only the
    // drawing depends on it; the result is confirmed in either case, or it would go on waiting.
    if (!IsDestroyed()) {
        _rewardPanel->SetActive(false);
        GetTimeText();
        RefreshRank();
    }
    _activity->ConfirmResult();
    ScreenEvents::Firework.Dispatch();
}

void UIFireworkRushView::OnShowRewardBtnClick() {
    RankDisplay::ShowRewardBubble(_showRewardBtn->GetNode(), kBubbleGap, Prize());
}

void UIFireworkRushView::OnCloseBtnClick() {
    _activity->CloseDialog();
    CloseSelf();
}

// Rewrites only the label in the player's row, as a new name does not change the standings.
void UIFireworkRushView::OnModifyName() {
    if (_userIndex >= 0) _playerContent->Child(_userIndex)->Find<Text>("NameText")->SetText(DB::User().Name());
}

}  // namespace HotFix
