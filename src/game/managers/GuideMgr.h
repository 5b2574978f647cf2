/// Knows which tutorial steps are due and records the finished ones. A step is due while its TGuideStep row is enabled,
/// its level has come and it is not finished.
#pragma once

#include "framework/Singleton.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

class GuideMgr : public Singleton<GuideMgr> {
public:
    /// Due at exactly this level.
    bool IsExist(const std::string& id, int level) const;
    /// Due at the player's level, having come then or earlier.
    bool IsExistOnUp(const std::string& id) const;

    // Each records the step only when the matching test finds it due.
    void Finish(const std::string& id, int level);
    void FinishOnUp(const std::string& id);
};

}  // namespace HotFix
