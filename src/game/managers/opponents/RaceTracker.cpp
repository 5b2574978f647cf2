/*
 * Pairs each opponent's current score with the one from the previous look, then keeps the current
 * list for the next.
 */
#include "game/managers/opponents/RaceTracker.h"

#include "game/managers/GlobalMgr.h"

namespace HotFix {

std::vector<RaceAIInfo> RaceTracker::Look(float hours, float lastShownHours) {
    const AIMgr& opponents = GlobalMgr::AIMgr();
    auto current = opponents.GetAIInfo(_group, hours);
    // Pushed points carry no time, so this rebuilt start already includes those gained since the
    // last showing.
    if (_lastAIList.empty()) _lastAIList = opponents.GetAIInfo(_group, std::max(lastShownHours, 0.0f));
    _lastAIList.resize(current.size());  // A newcomer starts from 0.

    std::vector<RaceAIInfo> racers;
    for (int index = 0; index < std::ssize(current); ++index) {
        racers.push_back({index, current[index].Name, _lastAIList[index].CurScore(), current[index].CurScore()});
    }
    _lastAIList = std::move(current);
    return racers;
}

}  // namespace HotFix
