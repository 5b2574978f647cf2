/// Keeps a text on the time that is left ("2d 9h", "4h 10m", "4m 10s"), once a second, until its view ends.
///
///     CountDownLabel _timeLeft{this};
///     _timeLeft.Start(_uiTxtTimer, [event] { return event->TimeLeft(); }, {this, &UIRaceView::OnTimeUp});
#pragma once

#include "game/screens/Prelude.h"

namespace HotFix {

class CountDownLabel {
public:
    explicit CountDownLabel(UIBaseView* view) : _view(view), _timer(view) {}

    /// Writes the time at once, and replaces a running count-down. The first tick that finds no time left stops it
    /// and runs `onTimeUp`, never within this call.
    void Start(const Ref<Text>& label, Delegate<TimeSpan()> timeLeft, Action<> onTimeUp = nullptr);
    void Stop() { _timer.Stop(); }

private:
    UIBaseView* _view;  // the owner of this member
    ViewTimer _timer;
};

}  // namespace HotFix
