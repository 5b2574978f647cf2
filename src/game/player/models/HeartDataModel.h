/// The player's lives. Entering a level costs one and a win gives it back; missing lives return one a period, also
/// while the app is closed or suspended. Lives and infinite-lives minutes added to the inventory end up here.
#pragma once

#include "framework/events/EventDispatcher.h"
#include "game/contracts/Placements.h"

namespace HotFix {

/// Sent on the model, without payload.
struct HeartEvent {
    static constexpr auto HeartChange = "heartChange";
    static constexpr auto HeartMaxChange = "heartMaxChange";
    static constexpr auto InfiniteHeartEndTimeAdd = "infiniteHeartEndTimeAdd";
    static constexpr auto InfiniteHeartTimeChange = "refreshHeartCoolDown";         // each second
    static constexpr auto FreeReFillHeartTimeChange = "freeReFillHeartTimeChange";  // each second
};

class HeartDataModel : public DataModelBase<HeartDataModel> {
public:
    void Init();

    /// Pays for a level start. False, and nothing changes, when there is no life to pay with.
    bool CanEnterGame();
    /// Lives beyond the maximum are lost. A placement other than None is reported to analytics.
    void AddHeart(int count, ItemPlacement placement = ItemPlacement::None);
    void AddHeartInfiniteTime(int minutes, ItemPlacement placement, bool dispatchEvent = true);
    /// A new maximum also fills the lives.
    void UpdateHeartMax(int heartMax);

    int HeartCount() const;
    int HeartMax() const;
    int BuyHeartCount() const { return HeartMax() - HeartCount(); }
    bool IsFull() const { return HeartCount() >= HeartMax(); }
    bool IsInfiniteHeart() const;
    /// Time left, negative once past.
    TimeSpan InfiniteHeartLastTime() const { return _infiniteEndTime - Clock::Now(); }
    TimeSpan FreeAddHeartLastTime() const { return _nextFreeHeartEndTime - Clock::Now(); }

    /// Lives spent on the level being attempted, for analytics.
    int LevelUseHeart() const { return _levelUseHeart; }
    void ResetLevelUseHeart() { _levelUseHeart = 1; }
    void AddLevelUseHeart() { ++_levelUseHeart; }

private:
    void InitHeartData();
    void OnItemUpdate(const BaseEvent& event);
    void OnGameVictory();
    void Tick();
    void TickRefill();
    void TickInfinite();

    void StartRefillPeriod(DateTime start);
    /// Moves the running refill clock over the whole periods that have passed, and returns their number.
    int TakeElapsedPeriods();
    void Fill();

    int _freeReFillTime = 0;  // seconds
    DateTime _infiniteEndTime;
    DateTime _nextFreeHeartEndTime;
    int _levelUseHeart = 0;
};

}  // namespace HotFix
