/// Follows the opponents of a race from one look to the next, so that a screen can show how far each has moved.
#pragma once

#include "game/managers/opponents/AIMgr.h"

namespace HotFix {

struct RaceAIInfo {
    int Index = 0;  // in its group
    std::string AIName;
    float LastScore = 0;  // at the previous look
    float CurrScore = 0;
};

class RaceTracker {
public:
    explicit RaceTracker(AIMgr::GroupType group) : _group(group) {}

    /// The opponents after `hours`. The first look of a run of the app compares with `lastShownHours`.
    std::vector<RaceAIInfo> Look(float hours, float lastShownHours);

private:
    AIMgr::GroupType _group;
    std::vector<AIMgr::PlayerAIInfo> _lastAIList;
};

}  // namespace HotFix
