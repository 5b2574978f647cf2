/*
 * Counts the level's time and draws it as a number, a coloured bar and, during a freeze, a frost
 * with its own countdown. Tick drives it each frame: a freeze holds the level's time still,
 * otherwise the time advances and the play is lost when it runs out. Changes of time from the
 * rules arrive as events and redraw the bar from scratch, while the frames only move its colour
 * onward. PlayAddTime shows the extra time of a revive before the rules receive it.
 */
#include "game/screens/level/LevelClock.h"

#include "engine/render/Material.h"
#include "framework/extensions/SkeletonExtend.h"
#include "game/config/ConfigMgr.h"
#include "game/level/BattleEvent.h"
#include "game/screens/level/AutoComplete.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/LevelEnding.h"
#include "shell/motion/UExtentions.h"

namespace HotFix {
namespace {

struct Warning {
    int secondsLeft, pulses;
};
/// Each comes only after the one before it.
constexpr std::array kWarnings{Warning{30, 1}, Warning{20, 1}, Warning{10, 10}};

constexpr float kRingDegrees = 22;
constexpr float kThawedBelow = 0.01f;

}  // namespace

void LevelClock::ParseComponentExt() {
    const FloatList& steps = Config().cfgTConstant.LevelTimeStatueCfg;
    _redBelow = steps.at(0);
    _yellowBelow = steps.at(1);
    // The sweep of the ice writes to the material, so the image gets its own copy and others that
    // share the original keep their look.
    _uiFreezeIce->SetMaterial(_uiFreezeIce->material->Copy());
}

void LevelClock::RegisterUIEvent() {
    EventDispatcher& bus = Global::Dispatcher();
    Listen(bus, BattleEvent::GameAddTime, {this, &LevelClock::OnGameTimeChange, true});
    Listen(bus, BattleEvent::StartTimeFreeze, {this, &LevelClock::OnStartFreezeTime});
    Listen(bus, BattleEvent::TimeFreezeChange, {this, &LevelClock::PlayIceEffect});
    Listen(bus, BattleEvent::StopTimeFreeze, {this, &LevelClock::OnStopFreezeTime});
}

// The order counts: StopWarning sets the warnings back to the first and OnGameTimeChange picks the
// colour afresh, and SetCountDown then builds on both.
void LevelClock::Reset() {
    _effClock->GetNode()->SetActive(false);
    StopWarning();
    OnGameTimeChange(false);
    SetCountDown();
}

void LevelClock::Tick() {
    UIBalloonGameControl& control = Control();
    // CostTime also runs during a freeze, while Time stands still, so the two drift apart by the
    // length of the freezes.
    control.CostTime += Time::Delta();
    if (control.FreezeTime > 0) {
        control.FreezePassedTime += Time::Delta();
        return SetFreezeTime();
    }
    SetCountDown();
    control.Time += Time::Delta();
    // With no layers left, the end of the time does not lose the play.
    if (control.GetEndTime() <= 0 && !control.Layers.empty()) TimeOut();
}

void LevelClock::TimeOut() {
    if (Window().AutoCollect().IsRunning() || Control().IsDecided()) return;
    // Tick drew the countdown before it added this frame's time, so the last value has to be shown
    // here.
    ShowSeconds(Control().GetEndTime());
    Control().ChangeGameStatus(GameStatus::Fail);
    Window().Ending().ShowReviveDialog(ReviveType::TimeRunOut);
}

// ---- The countdown

void LevelClock::SetCountDown() {
    UpdateTimeSlider();
    const int left = Control().GetEndTime();
    ShowSeconds(left);
    // More than 30 seconds left arms all the warnings again. A rise from 15 to 25 does not: the
    // index stays at 2, so the next warning comes at 10. Raising the index with each pulse keeps
    // the many frames of one second from repeating it.
    if (left > kWarnings.front().secondsLeft) return StopWarning();
    if (_timeIndex < kWarnings.size() && left == kWarnings[_timeIndex].secondsLeft)
        Pulse(kWarnings[_timeIndex++].pulses);
}

void LevelClock::CountInTime(int seconds, Seconds duration) {
    // The tween reports a running total, but AddTime wants the difference. Reports of 1 and then 3
    // add 1 and 2. The total is held through a shared pointer, so that it outlives this call and
    // copies of the callback share it.
    const auto add = [this, added = std::make_shared<int>(0)](int value) {
        if (value == *added) return;
        Control().AddTime(value - std::exchange(*added, value));
        SetCountDown();
    };
    _addTimeEffect->SetActive(true);
    Play().Own(Tween::IntValue(0, seconds, duration, {this, add})).OnKill([sparkles = Ref<Node>(_addTimeEffect)] {
        if (sparkles) sparkles->SetActive(false);
    });
}

void LevelClock::ShowSeconds(int seconds) {
    _uiTxtCountDown->SetText(Shell::UExtentions::FormatSecond(seconds));
}

void LevelClock::Pulse(int times) {
    const Ref<Node> alarm = CountDownImage()->GetNode();
    _pulse.Kill();
    // One loop lasts 300 + 700 milliseconds, so the ten pulses of the last warning fill its ten
    // seconds. The shake starts with the loop and ends 200 milliseconds before it.
    _pulse = Sequence()
                 .Append(_uiTxtCountDown->ColorTo({1, 0, 0, 1}, 300ms))
                 .Append(_uiTxtCountDown->ColorTo(kWhite, 700ms))
                 .Insert(0s, alarm->PunchRotation({0, 0, kRingDegrees}, 800ms))
                 .SetEase(Ease::OutSine)
                 .SetLoops(times)
                 .SetLink(this);
}

void LevelClock::StopWarning() {
    // A killed pulse can stop halfway, so the colour and the angle are put back by hand.
    _pulse.Kill();
    _uiTxtCountDown->SetColor(kWhite);
    CountDownImage()->GetNode()->SetLocalEulerAngles(Vec3(0));
    _timeIndex = 0;
}

// ---- The time bar: three fills of one length, of which the upper ones fade away as time runs short

std::array<Ref<Image>, 3> LevelClock::TimeBars() const {
    return {_uiIconGreenSlider, _uiIconYellowSlider, _uiIconRedSlider};
}

float LevelClock::ShareOfLevel(float seconds) const {
    return Clamp01(seconds / static_cast<float>(Control().LevelConfig.Time));
}

void LevelClock::OnGameTimeChange(bool isAnimated) {
    using enum TimeCoolDownStatus;
    const float left = ShareOfLevel(static_cast<float>(Control().GetEndTime()));
    // Chosen from the current share alone, so added time can bring green back. With limits of 0.2
    // and 0.5, a share of 0.4 gives yellow. Running tweens on the bars are killed before the
    // alphas are set, or an old fade would go on changing them.
    _coolDownStatus = left >= _yellowBelow ? Green : left >= _redBelow ? Yellow : Red;
    for (const Ref<Image>& bar : TimeBars()) {
        Tween::KillAll(bar);
        isAnimated ? void(bar->FillTo(left, 1s)) : bar->SetFillAmount(left);
    }
    _uiIconGreenSlider->SetAlpha(_coolDownStatus == Green ? 1 : 0);
    _uiIconYellowSlider->SetAlpha(_coolDownStatus == Red ? 0 : 1);
    if (isAnimated) ShowSeconds(Control().GetEndTime());  // A frozen or waiting clock is not redrawn by the frames.
}

void LevelClock::UpdateTimeSlider() {
    using enum TimeCoolDownStatus;
    // Uses the exact time rather than GetEndTime's whole seconds, so the bar glides. The colour
    // only steps down here, and each fade starts once, at the change.
    const float left = ShareOfLevel(static_cast<float>(Control().LevelConfig.Time) - Control().Time);
    if (_coolDownStatus == Green && left <= _yellowBelow) {
        _coolDownStatus = Yellow;
        _uiIconGreenSlider->FadeTo(0, 1s);
    } else if (_coolDownStatus == Yellow && left <= _redBelow) {
        _coolDownStatus = Red;
        _uiIconYellowSlider->FadeTo(0, 1s);
    }
    for (const Ref<Image>& bar : TimeBars()) bar->SetFillAmount(left);
}

// ---- The freeze

void LevelClock::OnStartFreezeTime() {
    PlayIceEffect();
    ShowFrost(true);
    _uiIconFreezeSlider->SetFillAmount(1);
    _uiTxtFreezeTime->SetText(std::to_string(Control().FreezeTime));
    _uiFreezeIce->GetNode()->SetActive(true);
    SweepIce(-1, 1);
}

void LevelClock::OnStopFreezeTime() {
    ShowFrost(false);
    // The ice node stays active until the sweep back is over; hiding it at once would cut the
    // sweep off.
    SweepIce(1, -1).OnComplete([ice = _uiFreezeIce->GetNode()] { ice->SetActive(false); });
}

void LevelClock::PlayIceEffect() {
    Window().PlayEffect(_uiTxtCountDown->GetNode()->Position(), "Effect/eff_Balloon_ice.prefab", SoundId::Ice);
}

void LevelClock::ShowFrost(bool shown) const {
    _uiFreezeCDNode->SetActive(shown);
    _uiFreezeEffect->SetActive(shown);
    _uiFreezeIceEffect->SetActive(shown);
}

Tween LevelClock::SweepIce(float from, float to) {
    const auto reveal = [ice = _uiFreezeIce->material](float y) { ice->SetFloat("_y", y); };
    // Both directions write the same shader value, so the earlier sweep must end before a new one
    // starts.
    _iceEffectTween.Kill();
    return _iceEffectTween = Tween::Value(from, to, 500ms, reveal).SetLink(this);
}

void LevelClock::SetFreezeTime() {
    const auto total = static_cast<float>(Control().FreezeTime);
    const float left = total - Control().FreezePassedTime;
    _uiTxtFreezeTime->SetText(std::to_string(FloorToInt(left)));
    _uiIconFreezeSlider->SetFillAmount(left / total);
    // The freeze ends with under one percent left, which is 0.05 seconds of a five-second freeze.
    // Tick calls this only while FreezeTime is above 0, so the division has a proper divisor.
    if (left / total < kThawedBelow) Control().EndTimeFreeze();
}

// ---- More time after a revive

Task<> LevelClock::PlayAddTime(Constant::ReviveType reviveType, int addTime) {
    co_await Within(Play().Token());
    Control().ChangeGameStatus(GameStatus::Revive);
    const Ref<Node> overlay = _effClock->GetNode(), clock = _uiGraphicClock->GetNode();
    // Hides the overlay however the coroutine ends, also when the play is given up during the
    // animation.
    const ScopeExit hide([overlay] {
        if (overlay) overlay->SetActive(false);
    });
    _uiEffClock->SetActive(false);
    _effClock->SetEnabled(true);
    overlay->SetActive(true);
    clock->SetActive(true);
    SkeletonExtend::PlayAnimation(_uiGraphicClock, 0, "animation", false);
    co_await Delay(2033ms);

    clock->SetActive(false);
    _effClock->SetEnabled(false);
    _uiEffClock->SetActive(true);
    co_await Delay(300ms);

    const int left = Control().GetEndTime();
    // This only counts up the number on screen. The rules get the time from UseTimeRevive below,
    // after which the bar and its colour are set to match.
    Play().Own(Tween::IntValue(left, left + addTime, 1s, {this, &LevelClock::ShowSeconds}));
    co_await Delay(1s);

    if (Control().Status == GameStatus::Finish) co_return;  // A triple that was still popping has won the play.
    Control().UseTimeRevive(reviveType, addTime);
    OnGameTimeChange(false);
    // What was under way when time ran out could not decide the play while it was lost.
    if (!Window().FinishGame()) Window().Bar().FailGame();
}

}  // namespace HotFix
