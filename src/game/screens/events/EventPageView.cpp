/*
 * Gives event pages a common entrance, opening report and close, and animates claimed rewards.
 * HideCounters pushes an empty state on the top banner and notes it in a flag, and OnClosed pops
 * it only if that flag is set, so push and pop stay paired.
 */
#include "game/screens/events/EventPageView.h"

#include "framework/extensions/MotionExtend.h"
#include "game/managers/events/ActivityBase.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/screens/shared/ItemDisplay.h"
#include "game/screens/shared/UITopBannerView.h"

namespace HotFix {

Task<> EventPageView::Enter() {
    co_await WhileAlive(this);
    Root->GetOrAddComponent<CanvasGroup>()->alpha = 0;
    co_await NextFrame();
    MotionExtend::PlayFadeMoveIn(Root);
}

void EventPageView::HideCounters() {
    _hidesCounters = true;
    UITopBannerView::I()->Push({});
}

void EventPageView::TrackOpening(const std::string& eventName, int phase, const ActivityBase& activity) {
    TrackLogic::TrackEventInfo(eventName, phase, activity.IsJoin() ? "running" : "finish", 0);
}

void EventPageView::OnClosed() {
    // First, because a dialog that the close wakes may push a state of its own.
    if (_hidesCounters) UITopBannerView::I()->Pop();
    UIDialogView::OnClosed();
}

// With no delay, the bubble pops up within 0.4 s, rises and loses its icon from 0.5 s to 1.5 s,
// and loses its count from 0.6 s to 1.6 s. It is destroyed at 1.61 s, just after the last fade, so
// a longer step needs a later end.
void FloatReward(const Ref<Node>& bubble, const IntList& reward, float scale, float delay) {
    constexpr float kRise = 100;

    ShowItem(bubble, reward.at(0), reward.at(1));
    bubble->SetLocalScale({0, 0, 1});
    bubble->SetActive(true);
    bubble->ScaleTo(scale, 400ms).SetEase(Ease::OutBack).SetDelay(delay);
    bubble->LocalMoveYTo(kRise, 1s).SetRelative().SetDelay(delay + 0.5f);
    bubble->Find<Image>("Icon")->FadeTo(0, 1s).SetDelay(delay + 0.5f);
    bubble->Find<Text>("Count")->FadeTo(0, 1s).SetDelay(delay + 0.6f);
    Tween::DelayedCall(delay + 1.61f, [bubble] { Destroy(bubble); }).SetLink(bubble);
}

}  // namespace HotFix
