/*
 * Builds the boosters and the streak rewards from the configuration, then follows inventory and
 * level events to keep them up to date. Receiving a timed twin extends its booster's free time,
 * which is saved under the twin's id and read back at the next Init. Wins and losses change the
 * saved streak, and GetWinningStreakItem turns a streak into a reward. Init has to run after the
 * configuration and the player's data are loaded.
 */
#include "game/player/models/BoosterDataModel.h"

#include "framework/events/Global.h"
#include "framework/events/UIEvent.h"
#include "game/config/ConfigMgr.h"
#include "game/player/DB.h"

namespace HotFix {
namespace {

struct TimedTwin {
    ItemID booster;
    ItemID twin;
};
// Both directions are searched: from booster to twin when loading, and from twin to booster when
// an item arrives.
constexpr std::array kTimedTwins{TimedTwin{ItemID::Rocket, ItemID::LimitRocket},
                                 TimedTwin{ItemID::Hourglass, ItemID::LimitHourglass}};

// Gives 0 for a booster without a twin, which the constructor takes as an end already past.
std::int64_t SavedFreeUseEnd(ItemID booster) {
    const auto pair = std::ranges::find(kTimedTwins, booster, &TimedTwin::booster);
    return pair == kTimedTwins.end() ? 0 : DB::DBBoosterData().BoosterLimitEndTime.ValueOr(ToInt(pair->twin));
}

// A win has already raised the level by the time it is announced.
bool StreakCounts() {
    // Hence the 1 taken off. With an unlock level of 20, winning level 19 raises the player to 20,
    // and 19 >= 20 fails; winning level 20 gives 20 >= 20, the first win that counts.
    return DB::User().Level - 1 >= Config().cfgTConstant.WinningStreakRewardUnlockLevel;
}

}  // namespace

BoosterItemData::BoosterItemData(int itemId, int unlockLevel, int defaultCount, std::int64_t limitEndTime)
    : ItemId(itemId),
      Id(ToItem(itemId)),
      UnlockLevel(unlockLevel),
      DefaultCount(defaultCount),
      LimitEndTime(limitEndTime),
      ItemConfig(Config().cfgTItemList.Find(itemId)) {
    // Comes before the stock is granted, so a booster without a row changes nothing in the
    // inventory.
    if (!ItemConfig) throw std::runtime_error(fmt::format("TItemList has no row for the booster {}", itemId));
    User& user = DB::User();
    // Asks whether the item has an entry, not whether any are left, so a player who has used them
    // all up gets no second grant.
    if (!user.Items.Contains(NameOf(Id))) user.SetItem(Id, defaultCount, user.Level, ItemPlacement::init);
    // An end already past is dropped, so LimitLastTime gives zero instead of a negative time.
    if (DateTime{limitEndTime} > Clock::Now()) _endTime = DateTime{limitEndTime};
}

bool BoosterItemData::IsUnlock() const {
    return DB::User().Level >= UnlockLevel;
}

TimeSpan BoosterItemData::LimitLastTime() const {
    return _endTime ? *_endTime - Clock::Now() : TimeSpan{};
}

void BoosterItemData::AddLimitEndTime(ItemID twin, std::int64_t seconds) {
    // Counts from now or from the current end, whichever is later. With 10 minutes left, 1800
    // seconds make 40 minutes; if the time ran out an hour ago, they make 30.
    _endTime = std::max(Clock::Now(), _endTime.value_or(DateTime{})).AddSeconds(seconds);
    DB::DBBoosterData().BoosterLimitEndTime.Set(ToInt(twin), _endTime->Ticks);
}

void BoosterDataModel::Init() {
    const TConstant& constants = Config().cfgTConstant;
    // A row holds the unlock level, the item id and the starting stock, in that order.
    for (const IntList& row : constants.LevelBoosterUnlockLevel) {
        const int id = row.at(1);
        _boosters.emplace(id, BoosterItemData(id, row.at(0), row.at(2), SavedFreeUseEnd(ToItem(id))));
    }
    for (const IntList& step : constants.WinningStreakRewardCfg) {
        // The position in this list is the streak's length. A step without an item row is left
        // out, and those after it move up by one.
        if (const TItemList* item = Config().cfgTItemList.Find(step.at(1))) _winningStreakRewards.push_back(item);
    }
    // Listening starts once both lists are filled, so no handler meets a half-built model.
    UIEvent::AddEventListener<GlobalEvent>(GlobalEvent::EVENT_ITEM_UPDATE, {this, &BoosterDataModel::OnItemUpdate});
    Global::AddEventListener(GlobalEvent::GameVictory, {this, &BoosterDataModel::OnGameVictory});
    Global::AddEventListener(GlobalEvent::GameFail, {this, &BoosterDataModel::OnGameFail});
}

bool BoosterDataModel::BoosterUnlock() const {
    return DB::User().Level >= Config().cfgTConstant.LevelBoosterPopupUnlockLevel;
}

bool BoosterDataModel::WinningStreakUnlock() const {
    return DB::User().Level >= Config().cfgTConstant.WinningStreakRewardUnlockLevel;
}

int BoosterDataModel::GetWinningStreakItem(int winningStreak) const {
    // A streak beyond the last step keeps earning the last reward: with 3 steps, a streak of 5
    // gives the third. Zero, or an empty list, gives 0.
    const int step = std::min(winningStreak, static_cast<int>(_winningStreakRewards.size()));
    return step > 0 ? _winningStreakRewards[step - 1]->ID : 0;
}

void BoosterDataModel::OnItemUpdate(const BaseEvent& event) {
    const auto change = event.As<GlobalEvent::UpdateItemEventParams>();
    const auto pair = std::ranges::find(kTimedTwins, change.ItemID, &TimedTwin::twin);
    // Spending a twin must not extend the free time, so removals are ignored.
    if (pair == kTimedTwins.end() || change.Type == change.Sub) return;

    BoosterItemData* booster = _boosters.Find(ToInt(pair->booster));
    const TItemList* twin = Config().cfgTItemList.Find(ToInt(pair->twin));
    if (!booster || !twin) return;
    // Multiplied in 64 bits to avoid overflow; 2 twins of 900 seconds add 1800.
    booster->AddLimitEndTime(pair->twin, std::int64_t{change.Number} * twin->LimitTime);
    DispatchEvent(BoosterEvent::BoosterAddLimitTime, booster->ItemId);
}

void BoosterDataModel::OnGameVictory() {
    if (StreakCounts()) ++DB::DBBoosterData().WinningStreak;
}

void BoosterDataModel::OnGameFail() {
    if (StreakCounts()) DB::DBBoosterData().WinningStreak = 0;
}

}  // namespace HotFix
