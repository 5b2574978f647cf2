/*
 * Counts idle playing time frame by frame and, at kIdleSeconds, outlines the balloons of a
 * suggested move. The hint then stays until ResetAutoHintTimer clears it, after which the same
 * loop counts afresh.
 */
#include "game/screens/level/AutoHint.h"

#include "core/Logger.h"
#include "game/player/DB.h"
#include "game/screens/level/LevelGuides.h"

namespace HotFix {
namespace {

constexpr int kLastHintedLevel = 5;
constexpr float kIdleSeconds = 6;

}  // namespace

void AutoHint::CheckAutoHintStart() {
    if (DB::User().Level > kLastHintedLevel) return;
    // Ends the earlier loop first; two loops alive together would both add to _curTime and hint
    // too soon.
    StopHintTimer();
    RunAutoHintTimer(_timer.Token());
}

Task<> AutoHint::RunAutoHintTimer(CancelToken) {
    co_await Within(Play().Token());
    const ScopeExit leave([] { Logger::LogBlue("退出提示"); });
    while (Control().Status != GameStatus::Finish) {
        co_await NextFrame();
        if (_isHinting || Window().Guides().IsOverlayShown()) continue;
        // Time spent in any status but Playing does not count.
        if (Control().Status == GameStatus::Playing) _curTime += Time::Delta();
        if (_curTime < kIdleSeconds) continue;
        _isHinting = true;
        _hintBalloons = Control().GetHintBalloons();
        SetHintBalloonOutLine(true);
    }
    ResetAutoHintTimer();
}

void AutoHint::ResetAutoHintTimer() {
    _curTime = 0;
    _isHinting = false;
    // Must come before the clear, since it walks the list to find which outlines to remove.
    SetHintBalloonOutLine(false);
    _hintBalloons.clear();
}

void AutoHint::StopHintTimer() {
    _timer.Renew();
    ResetAutoHintTimer();
}

void AutoHint::SetHintBalloonOutLine(bool shown) const {
    for (const Ref<Balloon>& balloon : _hintBalloons) balloon->SetOutline(shown);
}

}  // namespace HotFix
