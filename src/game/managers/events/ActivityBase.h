/// What all live events share: a repeating calendar window and the saved life cycle None, Open, Join, Close. An event
/// moves only when asked to (CheckUpdateState), one state a frame, and announces each change a frame later.
/// A closed event waits until its reward is claimed or its lost result seen before it can open again.
#pragma once

#include "framework/events/EventDispatcher.h"
#include "game/config/EventRows.h"
#include "game/contracts/EActivityType.h"
#include "game/contracts/LevelParams.h"

namespace HotFix {

struct TActivityConstant;

/// The values are saved.
ENUM(ActivityState, None = 0, Open = 1, Join = 3, Close = 2);
/// Why the home screen should announce an event.
ENUM(ActivityPushState, None = 0, Unlock = 4, Open = 5);

class ActivityBase : public Object {
public:
    /// How the home screen shows the event's icon.
    enum class ActivityViewType { Hide, PreUnlock, OpenCountDown, JoinCountDown, Claim, Finish };
    enum class ViewChangeType { RedPoint, Rank };

    /// One frame after every state change, and after some claims.
    Event<> OnStateChanged;
    /// Asks the home icon to redraw one of its marks.
    Event<ViewChangeType> OnViewStateChanged;

    EActivityType Type() const { return _type; }
    /// An event without a row has an empty one and stays locked.
    const TActivity& Config() const;
    /// Null when the event has no texts and art.
    const TActivityRes* ConfigRes() const { return _configRes; }
    const std::string& Name() const { return Config().Name; }

    HotFix::ActivityState ActivityState() const;
    bool IsReset() const { return ActivityState() == ActivityState::None; }
    bool IsOpen() const { return ActivityState() == ActivityState::Open; }
    bool IsJoin() const { return ActivityState() == ActivityState::Join; }
    bool IsClose() const { return ActivityState() == ActivityState::Close; }
    bool IsMeet() const;
    bool IsUnlock() const;
    ActivityPushState PushState() const;

    // The latest opening and the latest run within it, in ticks of the local clock.
    int64_t OpenTimeTicks() const;
    int64_t EndTimeTicks() const;
    int64_t JoinTimeTicks() const;
    int64_t JoinEndTimeTicks() const;
    /// The day of the opening, from 1.
    int CurrentDay() const;
    bool CheckIsInActivityTime() const;
    /// What is left of a hand-started run, or else of the window.
    TimeSpan GetRemainTime() const;
    std::string GetRemainTimeFormat() const;

    /// Takes the step that is due now, and one more each frame until none is.
    Task<> CheckUpdateState();
    /// The player starts the event.
    void ManualJoining();
    /// The event has been announced.
    void FinishPush() { ChangePushState(ActivityPushState::None); }
    void TriggerStateChangeAction() const { OnStateChanged(); }
    void ChangeViewState(ViewChangeType change) const { OnViewStateChanged(change); }

    virtual bool HasUnClaimReward() { return false; }
    /// A lost result waits to be seen.
    virtual bool HasFailFinish() { return false; }

    // What the home icon shows.
    ActivityViewType GetShowType();
    virtual bool ShowClaim() { return HasUnClaimReward(); }
    virtual bool ShowRedPoint() { return HasUnClaimReward(); }
    virtual bool ShowRank() { return false; }
    virtual int GetRank() { return 0; }
    bool ShowCoolDown();
    virtual bool HasProgress() { return false; }
    virtual float GetProgress() { return 0; }
    /// The points gained since they were last shown.
    int AddTempScore() const { return _addTempScore; }
    virtual void ResetAddTempScore() { _addTempScore = 0; }

protected:
    explicit ActivityBase(EActivityType type);

    /// Runs once at the start, when all events exist.
    virtual void SetUp() {}
    virtual void Destroy() { StopListeningForWins(); }

    // Run as the state changes. OnJoin still sees the times of the previous run.
    virtual void OnOpen() {}
    virtual void OnJoin() {}
    virtual void OnClose() {}
    virtual void OnReset() {}
    /// Follows each of the four above.
    virtual void OnStateChange() {}

    virtual bool CheckOpenable();
    virtual bool CheckJoinable();
    virtual bool CheckCloseable();
    virtual bool CheckResetable();

    /// Has OnGameVictory called for every won level; asking twice does not count a win twice.
    void ListenForWins();
    void StopListeningForWins();
    virtual void OnGameVictory(const GameStatisticsData&) {}

    bool IsPastEndTime() const;
    /// Never below 0.
    static float HoursBetween(int64_t fromTicks, int64_t toTicks);
    static float HoursSince(int64_t ticks) { return HoursBetween(ticks, Clock::Now().Ticks); }
    static const TActivityConstant& Tuning();

    int _addTempScore = 0;

private:
    friend class ActivityMgr;

    int Key() const { return ToInt(_type); }
    bool IsStartedByHand() const;

    // One step each; true when it changed the state.
    bool TakeStep();
    bool CheckOpen();
    bool CheckJoin();
    bool CheckClose();
    bool CheckReset();

    void Open() { ChangeState(ActivityState::Open); }
    void Join();
    void Close();
    void Reset();
    void ChangeState(HotFix::ActivityState state);
    Task<> BroadcastStateChange();
    void ChangePushState(ActivityPushState state);
    Task<> JoinCountDown();

    void VictoryListener();
    void AnnounceMeeting();
    void AnnounceUnlock();
    void OnVictoryEvent(const BaseEvent& event);

    EActivityType _type;
    const TActivity* _config = nullptr;
    const TActivityRes* _configRes = nullptr;
    CancelSource _joinTimer;
    bool _joinable = true;
    bool _listensForWins = false;
};

}  // namespace HotFix
