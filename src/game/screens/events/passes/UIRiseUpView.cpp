/*
 * Plays the difference between two positions kept by the activity: the shown one (ShowId,
 * ShowCount) and the collected one (CollectId, CollectCount). Open builds the track at the shown
 * position and starts a climb or a fall, whose fills move the shown position through SetShow.
 * Beside them, UpdateKeyPosition keeps the key level with the cursor of the shown step's row. The
 * tips and the claim-all button depend on the shown position too, so they are refreshed again when
 * a climb ends.
 */
#include "game/screens/events/passes/UIRiseUpView.h"

#include "framework/extensions/SkeletonExtend.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/GlobalMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/screens/events/passes/UIRiseUpItem2.h"
#include "game/screens/home/ActivityIconView.h"
#include "game/screens/shared/IntroduceMgr.h"
#include "game/screens/shared/UIRewardClaimDetailView.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {
namespace {

constexpr auto kTextKeepClimbing = "10761";
constexpr auto kTextTopReached = "10762";
constexpr float kRestingOffset = 300;
constexpr float kGlideSpeed = 300;

}  // namespace

void UIRiseUpView::ParseComponentExt() {
    AddClickEvent(_uiBtnInfo, &UIRiseUpView::OnClickInfo);
    AddClickEvent(_uiBtnClose, {this, [this] { CloseSelf(); }});
    AddClickEvent(_uiBtnClaimAll, &UIRiseUpView::ClickAll);
    _activity = GlobalMgr::ActivityMgr().GetActivity<RiseUpActivity>();
    AddEventListener<UIRiseUpView>(EventRefreshClaimAll, {this, &UIRiseUpView::RefreshClaimAll});
}

Task<> UIRiseUpView::Open() {
    co_await WhileAlive(this);
    _page->SetActive(false);
    co_await NextFrame();
    _page->SetActive(true);
    HideCounters();

    const int stepCount = static_cast<int>(_activity->RiseUpCfg().size());
    _track->Start(stepCount, {[](const Ref<Node>& row, int id) { UIRiseUpItem2::Of(row)->ShowId(id); }});
    // Keeps the jump on an existing row if the shown step lies past the end: with 20 steps the
    // highest index is 19.
    _track->JumpTo(std::min(_activity->ShowId(), stepCount - 1), kRestingOffset);
    UpdateKeyPosition();
    _countDown.EverySecond({this, &UIRiseUpView::ShowTimeLeft});
    IntroduceMgr::Instance().ShowActivityIntroduce(EActivityType::RiseUp, true);

    // Neither animation is awaited, so the two refreshes below draw the state before the climb has
    // finished; the climb repeats them at its end. A fall is played only within one step, when
    // fewer keys are collected than shown.
    if (HasKeysToShow()) {
        PlayBalloonRiseUpAni();
    } else if (_activity->ShowId() == _activity->CollectId() && _activity->CollectCount() < _activity->ShowCount()) {
        PlayBalloonFallAni();
    }
    RefreshTips();
    RefreshClaimAll();
}

Ref<UIRiseUpItem2> UIRiseUpView::RowOf(int step) const {
    const Ref<Node> row = _track->RowOf(step);
    // Callers must test the result, which is also empty for a row that has not received its
    // component yet.
    return row ? row->GetComponent<UIRiseUpItem2>() : nullptr;
}

void UIRiseUpView::RefreshRow(int step) const {
    if (const auto row = RowOf(step)) row->Refresh();
}

bool UIRiseUpView::HasKeysToShow() const {
    // Pairs compare by step first and by keys only within the same step: (2, 9) is less than (3,
    // 0), while (3, 5) against (3, 2) leaves nothing to climb.
    return std::pair(_activity->ShowId(), _activity->ShowCount()) <
           std::pair(_activity->CollectId(), _activity->CollectCount());
}

Task<> UIRiseUpView::PlayBalloonRiseUpAni() {
    co_await WhileAlive(this);
    SkeletonExtend::PlayAnimation(_keyBalloon, 0, "animation", true);
    // Takes one step per pass. Shown at step 2 with 4 keys and collected at step 4 with 3, it
    // fills step 2 from 4 to its capacity, moves to (3, 0), fills step 3 whole, moves to (4, 0)
    // and fills to 3.
    while (HasKeysToShow()) {
        const int step = _activity->ShowId();
        const auto row = RowOf(step);
        // Ends the climb but leaves the shown position as saved, so the next opening can take it
        // up from there.
        if (!row) co_return;

        const bool fillsUp = step < _activity->CollectId();
        co_await row->FillTo(fillsUp ? _activity->GetConfigCapacity(step) : _activity->CollectCount());
        // Compared again after the wait instead of reusing fillsUp, so if the collected step has
        // advanced during the fill, the climb goes on to the next step.
        if (step < _activity->CollectId()) {
            _activity->SetShow(step + 1, 0);
        } else {
            // Makes both positions equal, which turns HasKeysToShow false and ends the loop.
            _activity->SetShow(_activity->CollectId(), _activity->CollectCount());
        }
        // Both rows read ShowId, so they are redrawn after SetShow: the finished step as passed,
        // the next one as current.
        RefreshRow(step);
        RefreshRow(step + 1);
        // Not awaited, so the track scrolls while the next step is filling.
        _track->GlideTo(_activity->ShowId() - 1, kGlideSpeed);
    }
    _track->StopGliding();
    RefreshTips();
    RefreshClaimAll();
}

Task<> UIRiseUpView::PlayBalloonFallAni() {
    co_await WhileAlive(this);
    co_await Delay(300ms);
    const int step = _activity->ShowId();
    const auto row = RowOf(step);
    if (!row) co_return;

    SkeletonExtend::PlayAnimation(_keyBalloon, 0, "animation2", true);
    _effBalloonBlast->SetActive(true);
    // Runs downward, as FillTo starts from ShowCount, which Open found to be above CollectCount.
    // It saves the falling count as it goes.
    co_await row->FillTo(_activity->CollectCount());
    RefreshRow(step);
}

Task<> UIRiseUpView::UpdateKeyPosition() {
    co_await WhileAlive(this);
    while (true) {
        // The cursor is read late in the frame so that the fill and the scrolling can move it
        // first. Without the wait for the next frame below, the loop could go round again within
        // the same one.
        co_await LateInFrame();
        const auto row = RowOf(_activity->ShowId());
        _key->SetActive(static_cast<bool>(row));
        if (row) _key->SetPosition({_key->Position().x, row->CursorWorldY(), _key->Position().z});
        co_await NextFrame();
    }
}

void UIRiseUpView::RefreshTips() {
    _tips->SetText(LangMgr::GetTxt(_activity->IsShowReachTop() ? kTextTopReached : kTextKeepClimbing));
}

void UIRiseUpView::RefreshClaimAll() {
    // Uses the shown top, not the collected one, so the button does not appear before the balloon
    // has arrived.
    _uiBtnClaimAll->GetNode()->SetActive(_activity->IsShowReachTop() && _activity->HasUnClaimReward());
}

// Pays every step not claimed yet and shows one sum per item: rewards of {1, 50} and {1, 30}
// become a single {1, 80}. It does not ask whether a step is passed, but relies on RefreshClaimAll
// to show the button only at the top.
void UIRiseUpView::ClickAll() {
    OrderedMap<int, int> totals;
    for (const TRiseUp* step : _activity->RiseUpCfg()) {
        if (_activity->IsGetReward(step->ID)) continue;
        for (const IntList& reward : step->Rewards) totals[reward.at(0)] += reward.at(1);
        _activity->GetReward(step->ID);
    }

    UIRewardClaimDetailView::Param claimed{.WorldPosition = _uiBtnClaimAll->GetNode()->Position() + Vec3(0, 1, 0)};
    for (const auto& [itemId, count] : totals) claimed.RewardItems.push_back({itemId, count});
    UIRewardClaimDetailView::Open(claimed);
    // Redraws the rows after the claims, as they read from the activity whether their chests are
    // open.
    _track->Repaint();
    RefreshClaimAll();
    UITopBannerView::FlyItem(ItemID::Coin);
}

void UIRiseUpView::OnClickInfo() {
    IntroduceMgr::Instance().ShowActivityIntroduce(EActivityType::RiseUp, false);
}

void UIRiseUpView::OnClosed() {
    EventPageView::OnClosed();
    if (_activity->IsClose()) _activity->CheckUpdateState();  // With its last chest paid it can start over.
    // Sent after the state check, so that the icon redraws from the state the event has by then.
    UIEvent::DispatchEvent<ActivityIconView>(ActivityIconView::EventRefresh, EActivityType::RiseUp);
}

}  // namespace HotFix
