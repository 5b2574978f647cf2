/*
 * Keeps the player's lives: it takes one on entering a level, gives them back over time or on a
 * win, and suspends the cost while infinite hearts last. The saved HeartData holds the state, with
 * kUnset marking a refill or infinite time that is not running. A repeating timer calls Tick,
 * which serves either the infinite time or the refill. Hearts received through the inventory come
 * back by its update event and end in AddHeart or AddHeartInfiniteTime. Init must run before
 * anything else here.
 */
#include "game/player/models/HeartDataModel.h"

#include "core/Logger.h"
#include "core/timer/TimerHeap.h"
#include "framework/events/Global.h"
#include "framework/events/UIEvent.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"
#include "game/player/analytics/TrackLogic.h"

namespace HotFix {
namespace {

bool IsRefillRunning() {
    return DB::HeartData().LastFreeAddHeartTime != kUnset;
}

void StopRefill() {
    DB::HeartData().LastFreeAddHeartTime = kUnset;
}

void TrackGain(ItemID kind, int number, ItemPlacement placement) {
    if (placement != ItemPlacement::None) TrackLogic::TrackGetHeart(ToInt(kind), number, placement, DB::User().Level);
}

}  // namespace

void HeartDataModel::Init() {
    // Set before InitHeartData, which may divide by it; the lower bound of 1 keeps a zero in the
    // configuration from causing a division by zero.
    _freeReFillTime = std::max(1, Config().cfgTConstant.LivesRefillTime);
    InitHeartData();
    UIEvent::AddEventListener<GlobalEvent>(GlobalEvent::EVENT_ITEM_UPDATE, {this, &HeartDataModel::OnItemUpdate});
    Global::AddEventListener(GlobalEvent::GameVictory, {this, &HeartDataModel::OnGameVictory});
    TimerHeap::AddTimer(0, 1000, [this] { Tick(); });
}

void HeartDataModel::InitHeartData() {
    HeartData& saved = DB::HeartData();
    // The maximum is settled first because AddHeart limits what it adds by it.
    if (saved.HeartMax == kUnset) saved.HeartMax = Config().cfgTConstant.LivesMaxValue;

    if (saved.CurrentHeart == kUnset) {
        // This adds onto the -1; the first tick makes up the missing life.
        AddHeart(Config().cfgTConstant.DefaultHeart, ItemPlacement::init);
    } else if (saved.InfiniteheartEndTime != kUnset) {
        _infiniteEndTime = DateTime{saved.InfiniteheartEndTime};
        // If the infinite time ended while the game was closed, the code below clears it and fills
        // the hearts, much as TickInfinite does during play.
        if (Clock::Now() < _infiniteEndTime) return;
        saved.InfiniteheartEndTime = kUnset;
        StopRefill();
        AddHeart(HeartMax(), ItemPlacement::init);
    } else if (IsRefillRunning()) {
        // Taking the periods moves the start forward before AddHeart runs, which stops the refill
        // if the hearts are now full.
        if (const int earned = TakeElapsedPeriods(); earned > 0) AddHeart(earned, ItemPlacement::TimeRefillHeart);
    }
}

// Despite its name this spends a life when it succeeds, so call it once for each entry. Infinite
// hearts let the player in for free.
bool HeartDataModel::CanEnterGame() {
    if (IsInfiniteHeart()) return true;
    if (HeartCount() <= 0) return false;
    --DB::HeartData().CurrentHeart;
    // A countdown already running is left alone; otherwise each further life spent would push back
    // the next free one.
    if (!IsRefillRunning()) StartRefillPeriod(Clock::Now());
    DispatchEvent(HeartEvent::HeartChange);
    return true;
}

void HeartDataModel::AddHeart(int count, ItemPlacement placement) {
    // Tracked with the number asked for, before the limit below and even when the hearts are full.
    TrackGain(ItemID::Heart, count, placement);
    if (IsFull()) return;
    DB::HeartData().CurrentHeart += std::min(count, BuyHeartCount());
    if (IsFull()) StopRefill();
    Logger::LogBlue(Format("当前体力:{0}", HeartCount()));
    DispatchEvent(HeartEvent::HeartChange);
}

void HeartDataModel::AddHeartInfiniteTime(int minutes, ItemPlacement placement, bool dispatchEvent) {
    TrackGain(ItemID::HeartInfinite, minutes, placement);
    // Without a running infinite time the minutes count from now; otherwise they extend the end,
    // so 30 minutes on top of 10 left make 40.
    if (DB::HeartData().InfiniteheartEndTime == kUnset) _infiniteEndTime = Clock::Now();
    _infiniteEndTime = _infiniteEndTime.AddMinutes(minutes);
    DB::HeartData().InfiniteheartEndTime = _infiniteEndTime.Ticks;
    if (dispatchEvent) DispatchEvent(HeartEvent::InfiniteHeartEndTimeAdd);
}

void HeartDataModel::UpdateHeartMax(int heartMax) {
    if (heartMax == HeartMax()) return;
    DB::HeartData().HeartMax = heartMax;
    // A new maximum, higher or lower, leaves the player with full hearts and no refill running.
    Fill();
    DispatchEvent(HeartEvent::HeartMaxChange);
}

int HeartDataModel::HeartCount() const {
    return DB::HeartData().CurrentHeart;
}

int HeartDataModel::HeartMax() const {
    return DB::HeartData().HeartMax;
}

bool HeartDataModel::IsInfiniteHeart() const {
    return DB::HeartData().InfiniteheartEndTime > 0;
}

void HeartDataModel::OnItemUpdate(const BaseEvent& event) {
    const auto change = event.As<GlobalEvent::UpdateItemEventParams>();
    if (change.Type == change.Sub) return;
    if (change.ItemID == ItemID::Heart) AddHeart(change.Number, change.Placement);
    if (change.ItemID == ItemID::HeartInfinite) AddHeartInfiniteTime(change.Number, change.Placement);
}

void HeartDataModel::OnGameVictory() {
    // Gives back the life taken by CanEnterGame, so only a level that is not won costs one.
    AddHeart(1);
}

void HeartDataModel::Tick() {
    if (IsInfiniteHeart()) {
        TickInfinite();
    } else if (!IsFull()) {
        TickRefill();
    }
}

void HeartDataModel::TickRefill() {
    // Without a running refill, missing hearts earn one at once, and a period starts. This
    // completes a new player's stock: with 5 as default and maximum, -1 + 5 = 4, and the first
    // tick makes 5.
    int earned = 1;
    if (IsRefillRunning()) {
        earned = std::min(TakeElapsedPeriods(), BuyHeartCount());
    } else {
        StartRefillPeriod(Clock::Now());
    }
    // Through the inventory, whose announcement comes back as AddHeart.
    if (earned > 0) DB::User().AddItem(ItemID::Heart, earned, DB::User().Level, ItemPlacement::TimeRefillHeart);
    // Adding the life may have filled the hearts, and then there is no countdown left to show.
    if (!IsFull()) DispatchEvent(HeartEvent::FreeReFillHeartTimeChange);
}

void HeartDataModel::TickInfinite() {
    if (InfiniteHeartLastTime().Ticks >= 0) return DispatchEvent(HeartEvent::InfiniteHeartTimeChange);
    // Cleared before the event goes out, so listeners already find the infinite time over.
    DB::HeartData().InfiniteheartEndTime = kUnset;
    Fill();
    DispatchEvent(HeartEvent::HeartChange);
}

void HeartDataModel::StartRefillPeriod(DateTime start) {
    // Reached on every tick of a running refill, so the saved start is written only when it
    // differs. The next end is not saved and is worked out each time.
    if (DB::HeartData().LastFreeAddHeartTime != start.Ticks) DB::HeartData().LastFreeAddHeartTime = start.Ticks;
    _nextFreeHeartEndTime = start.AddSeconds(_freeReFillTime);
}

int HeartDataModel::TakeElapsedPeriods() {
    // A start in the future means that the device's clock was set back: that earns nothing, and costs one period at
    // most.
    const DateTime now = Clock::Now();
    const DateTime start = std::min(DateTime{DB::HeartData().LastFreeAddHeartTime}, now);
    // Whole periods only; the rest stays on the clock. With a period of 1800 seconds and a start
    // 4200 seconds ago, 2 are earned, the start moves on by 3600, and 600 seconds already count
    // toward the next.
    const std::int64_t periods = (now - start).WholeSeconds() / _freeReFillTime;
    StartRefillPeriod(start.AddSeconds(periods * _freeReFillTime));
    // Limited before narrowing, so a very long absence cannot wrap into a negative number.
    return static_cast<int>(std::min<std::int64_t>(periods, INT_MAX));
}

// Sets the count directly, with no tracking and no event, so callers announce the change
// themselves.
void HeartDataModel::Fill() {
    DB::HeartData().CurrentHeart = HeartMax();
    StopRefill();
}

}  // namespace HotFix
