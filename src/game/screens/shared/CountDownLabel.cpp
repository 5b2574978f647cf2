/*
 * Ticks once a second, writes the remaining time and stops itself at zero.
 */
#include "game/screens/shared/CountDownLabel.h"

#include "framework/time/DateUtils.h"

namespace HotFix {

void CountDownLabel::Start(const Ref<Text>& label, Delegate<TimeSpan()> timeLeft, Action<> onTimeUp) {
    const auto write = [label, timeLeft] {
        // A passed deadline gives a negative span, which is shown as zero.
        const TimeSpan left = std::max(timeLeft(), TimeSpan());
        label->SetText(DateUtils::FormatToCommonFormat2(left));
        return left > TimeSpan();
    };
    const auto tick = [this, write, onTimeUp] {
        if (write()) return;
        const Action<> finish = onTimeUp;  // Stopping frees this handler.
        // Stops before the callback, so that onTimeUp may start a new count-down.
        Stop();
        finish();
    };
    _timer.EverySecond({_view, tick});
}

}  // namespace HotFix
