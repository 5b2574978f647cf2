/// Owns the twelve live events, starts them in a fixed order and brings them up to date at every day change.
#pragma once

#include "game/managers/BaseMgr.h"
#include "game/managers/events/ActivityBase.h"

namespace HotFix {

class BalloonPassActivity;

class ActivityMgr : public BaseMgr {
public:
    void SetUp() override;
    void Destroy() override;

    /// Empty for an unknown type.
    Ref<ActivityBase> GetActivity(EActivityType type) const;

    /// The event of that class. For BalloonPassActivity it is the one of the three passes that runs now.
    template <class T>
    Ref<T> GetActivity() const {
        if constexpr (std::same_as<T, BalloonPassActivity>) {
            return CurrentBalloonPass().template As<T>();
        } else {
            for (const auto& activity : _activityList) {
                if (const Ref<T> typed = activity.As<T>()) return typed;
            }
            return nullptr;
        }
    }

    /// In the order of their creation.
    const std::vector<Ref<ActivityBase>>& Activities() const { return _activityList; }
    /// The balloon kind that the joined balloon pass collects, or 0.
    int GetActivityBalloonCount() const;

    /// Has every event take the steps that are due.
    void RefreshActivityState();
    /// The running events that wait to be announced, the last created first.
    std::vector<Ref<ActivityBase>> GetPushList() const;
    /// One of those was just unlocked.
    bool HasUnlockActivity() const;

private:
    /// At a day change.
    void UpdateAllActivityState() { RefreshActivityState(); }
    Ref<ActivityBase> CurrentBalloonPass() const;

    std::vector<Ref<ActivityBase>> _activityList;
};

}  // namespace HotFix
