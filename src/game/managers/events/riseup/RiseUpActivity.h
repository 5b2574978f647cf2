/// The rise-up ladder: won levels bring keys that fill its steps, and each passed step has a reward. A lost level costs
/// the keys of the unfinished step; a revive costs none. A closed ladder waits until all is claimed.
#pragma once

#include "game/managers/events/ActivityBase.h"
#include "game/managers/events/ClaimedIds.h"

namespace HotFix {

class RiseUpActivity : public ActivityBase {
public:
    RiseUpActivity();

    /// The steps by ascending id.
    const std::vector<const TRiseUp*>& RiseUpCfg() const { return _steps; }
    /// Null for an unknown step.
    const TRiseUp* GetConfigById(int id) const;
    /// The keys that fill a step; 0 for an unknown one.
    int GetConfigCapacity(int id) const;

    /// The step being filled, from 0, and the keys on it.
    int CollectId() const;
    int CollectCount() const;
    const TRiseUp* StepConfig() const { return GetConfigById(CollectId()); }
    bool IsReachTop() const { return IsTop(CollectId(), CollectCount()); }
    /// Keys beyond the top are dropped.
    void CollectKeys(int count);

    /// The position that the screen showed last.
    int ShowId() const;
    int ShowCount() const;
    bool IsShowReachTop() const { return IsTop(ShowId(), ShowCount()); }
    void SetShow(int id, int count);

    bool HasUnClaimReward() override;
    bool IsGetReward(int id) const { return _claimedIds.Contains(id); }
    /// Grants a step's reward once. The caller sees to it that the step is passed.
    void GetReward(int id);

private:
    void SetUp() override;
    void OnJoin() override;
    void OnClose() override;
    void OnReset() override;
    void OnGameVictory(const GameStatisticsData&) override;
    void OnGameFail();

    bool IsTop(int id, int count) const;

    std::vector<const TRiseUp*> _steps;
    ClaimedIds _claimedIds;
};

}  // namespace HotFix
