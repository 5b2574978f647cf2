/*
 * Offers to finish a nearly cleared level, and plays the sweep that does it. CheckAutoCollect
 * swaps the boosters for the button once the controller allows it, and a press gathers bar and
 * board into one list and starts a Collect task per balloon. Those tasks run side by side, kept
 * apart by their index on the way to the column and by the shared _flightCount on the way to the
 * bar. _isAutoComplete blocks further offers and presses until Reset.
 */
#include "game/screens/level/AutoComplete.h"

#include "core/util/MotionExtensions.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/SlotRow.h"
#include "shell/motion/AutoCompleteParam.h"

namespace HotFix {
namespace {

using Shell::AutoCompleteParam;

constexpr float kColumnTop = 2;

}  // namespace

void AutoComplete::ParseComponentExt() {
    AddClickEvent(_uiBtnAutoComplete, &AutoComplete::DoAutoComplete);
    HideButton();
}

void AutoComplete::Reset() {
    _isAutoComplete = false;
    // A shrink still under way would go on pulling the boosters towards 0 after the scale is set,
    // so it is stopped first.
    _uiPropsRect->KillTweens();
    _uiPropsRect->SetLocalScale(1);
    HideButton();
}

void AutoComplete::CheckAutoCollect() {
    const Ref<Node> button = _uiBtnAutoComplete->GetNode();
    // An active button means that the offer is already made, so repeated calls do not restart the
    // tweens.
    if (_isAutoComplete || button->IsActive() || !Control().CanAutoComplete()) return;
    _uiPropsRect->ScaleTo(0.f, 300ms).SetEase(Ease::Linear);
    button->SetActive(true);
    // Grows from the 0 that HideButton left, between 100 and 400 ms, overlapping the boosters'
    // shrinking from 0 to 300 ms.
    button->ScaleTo(1.f, 300ms).SetDelay(100ms).SetEase(Ease::Linear);
}

void AutoComplete::CheckHideAutoCollect() {
    if (Control().Layers.empty()) HideButton();
}

// The node stays active at scale 0, so CheckAutoCollect still counts the offer as made until
// HideButton switches it off.
void AutoComplete::ShrinkButton() {
    const Ref<Node> button = _uiBtnAutoComplete->GetNode();
    button->KillTweens();
    button->ScaleTo(0.f, 200ms);
}

void AutoComplete::HideButton() {
    const Ref<Node> button = _uiBtnAutoComplete->GetNode();
    button->KillTweens();
    button->SetLocalScale(0);
    button->SetActive(false);
}

void AutoComplete::DoAutoComplete() {
    if (_isAutoComplete || Control().Status != GameStatus::Playing) return;
    _isAutoComplete = true;
    _flightCount = 0;
    Window().StopFrameLoop();
    HideButton();

    // Balloons in the bar come first in the list, so they get the lowest indices and the shortest
    // delays.
    BalloonList balloons = Control().Slots.All();
    balloons.insert(balloons.end(), Control().Layers.begin(), Control().Layers.end());
    // A triple that is popping finishes by itself.
    std::erase_if(balloons, [](const Ref<Balloon>& balloon) { return balloon->Status == BalloonStatus::Delete; });
    // Not awaited, so all the collections overlap; the index alone spaces them out.
    for (int i = 0; i < std::ssize(balloons); ++i) Collect(balloons[i], i);
    SoundExtend::PlaySound(SoundId::AutoComplete);
}

Task<> AutoComplete::Collect(Ref<Balloon> balloon, int index) {
    co_await Within(Play().Token());
    balloon->StopMove();
    balloon->SetBalloonStatus(BalloonStatus::WaitDelete);
    // Makes BalloonGameEvent::PickBalloon pass over the balloon while it waits for its turn.
    balloon->IsMoving = true;
    if (const Ref<Node> view = balloon->View()) {
        const auto tuning = AutoCompleteParam::Instance();
        const auto step = static_cast<float>(index);
        const float delay = step * tuning->CollectInterval;
        // Later balloons sit further left and lower. With intervals of 0.1 for X and 0.5 for Y,
        // index 0 goes to (0, 2) and index 3 to (-0.3, 0.5), at the depth they had.
        const Vec3 inColumn{-step * tuning->CollectXInterval, kColumnTop - step * tuning->CollectYInterval,
                            view->Position().z};
        view->LocalRotateTo(Vec3(0), tuning->CollectTime).SetDelay(delay);
        co_await view->MoveTo(inColumn, tuning->CollectTime).SetDelay(delay).SetEase(Ease::Linear);
    }
    // An effect that was under way may have destroyed the balloon by now.
    if (balloon->View()) co_await FlyIntoBar(balloon->View());
    Window().Bar().Burst(balloon, balloon->ViewPosition(), "Effect/eff_balloon_broken.prefab");
    balloon->DoDelete();
    co_await Delay(50ms);
    Control().RemoveBalloonByAutoComplete(balloon);
    Window().FinishGame();
}

// Turns are given out in the order in which balloons get here, not by index: the first flies at
// once, the third waits two intervals.
Task<> AutoComplete::FlyIntoBar(Ref<Node> view) {
    const auto tuning = AutoCompleteParam::Instance();
    const SlotRow& slots = Window().Slots();
    const Vec3 start = view->Position(), end = slots.GetToPosition(0);
    const Vec3 last = slots.GetToPosition(UIBalloonGameControl::SlotCount - 1);
    // The curve swings out to the right of the bar, and then runs along it.
    const auto beside = [&](float share) { return Vec3(last.x + 2, end.y + share * (end.y - start.y), last.z - 1); };

    view->ScaleTo(tuning->CollectScale, tuning->CollectDecScaleTime);
    // With start.y at 5 and end.y at -5, the middle points lie at y 1, above the bar, and y -7,
    // below it.
    const Tween flight =
        MotionExtensions::DoBezier(view, tuning->CollectBezierTime, start, beside(-0.6f), beside(0.2f), end)
            .SetEase(Ease::Linear)
            .SetDelay(static_cast<float>(_flightCount++) * tuning->CollectBezierIntervalTime);
    return Play().Own(flight).Ended();
}

}  // namespace HotFix
