/// The schedule of the daily video rewards: a free reward with a cool-down, and a ladder of rewards that cost one ad
/// each. Both start afresh every day.
#pragma once

#include "game/managers/BaseMgr.h"

namespace HotFix {

class AdRewardMgr : public BaseMgr {
public:
    void SetUp() override;
    void Destroy() override {}

    /// The TVideoReward row that the next ad pays; lower rows are done and higher ones locked.
    int CurrentReceiveId() const { return _currentReceiveId; }
    /// Until the free reward returns; TimeSpan::MinValue() when it is ready.
    TimeSpan TimeUntilNextReset() const;

    /// The free reward was taken. It returns after `second` seconds, or at midnight if that comes first.
    void FreeReward(int second);
    /// An ad reward was taken.
    void ADReward();

private:
    static constexpr int kFirstAdRewardId = 2;

    /// The midnight with which that time's day begins.
    static DateTime GetNextDay(DateTime time) { return time.Date(); }

    void Load();
    void Sava() const;
    void UpdateDisplayCount();
    void OnNextDay();
    void StartNewDay();

    int _currentReceiveId = kFirstAdRewardId;
    DateTime _nextReceiveDate;
    DateTime _adLastReceiveDate;
};

}  // namespace HotFix
