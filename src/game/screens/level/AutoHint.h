/// On the first levels, outlines a good move for a player who has not tapped for a while.
#pragma once

#include "game/screens/level/LevelPart.h"

namespace HotFix {

class AutoHint : public LevelPart {
public:
    using LevelPart::LevelPart;

    void CheckAutoHintStart();
    /// The player did something: the outlines go and the count starts again.
    void ResetAutoHintTimer();
    void StopHintTimer();

private:
    Task<> RunAutoHintTimer(CancelToken timer);
    void SetHintBalloonOutLine(bool shown) const;

    CancelSource _timer;
    float _curTime = 0;
    bool _isHinting = false;
    BalloonList _hintBalloons;
};

}  // namespace HotFix
