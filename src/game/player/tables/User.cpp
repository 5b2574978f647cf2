/*
 * Changes the inventory, the sound switches and the install day of the saved profile. Adding and
 * using items both go through ChangeItem, which stores the new count before it sends the event, so
 * a listener that reads the inventory sees the result; analytics is called last.
 */
#include "game/player/tables/User.h"

#include "framework/events/UIEvent.h"
#include "framework/sound/SoundManager.h"
#include "game/player/analytics/TrackLogic.h"
#include "game/player/tables/Challenge.h"

namespace HotFix {

using ItemChange = GlobalEvent::UpdateItemEventParams;

int User::GetItemNum(ItemID id) const {
    return Items.ValueOr(NameOf(id));
}

void User::AddItem(ItemID id, int number, int curLevel, ItemPlacement placement) {
    ChangeItem({id, ItemChange::Add, number, placement});
    TrackLogic::AddItem(id, curLevel, number, placement);
}

void User::AddItemForceRefresh(ItemID id, int number, int curLevel, ItemPlacement placement) {
    ChangeItem({id, ItemChange::ForceRefresh, number, placement});
    TrackLogic::AddItem(id, curLevel, number, placement);
}

void User::UseItem(ItemID id, int number, int curLevel, ItemPlacement placement) {
    ChangeItem({id, ItemChange::Sub, number, placement});
    TrackLogic::UseItem(id, number, curLevel, placement);
}

void User::SetItem(ItemID id, int number, int curLevel, ItemPlacement placement) {
    Items.Set(NameOf(id), number);
    TrackLogic::AddItem(id, curLevel, number, placement);
}

void User::ChangeItem(const ItemChange& change) {
    // Held as 64 bits so that the sum cannot overflow before it is clamped. Using 5 of 3 gives -2,
    // which is stored as 0, and a sum above INT_MAX is stored as INT_MAX.
    const std::int64_t held = GetItemNum(change.ItemID);
    const std::int64_t count = change.Type == ItemChange::Sub ? held - change.Number : held + change.Number;
    Items.Set(NameOf(change.ItemID), static_cast<int>(std::clamp<std::int64_t>(count, 0, INT_MAX)));
    // The event carries the number asked for, even when the clamp changed the count by less.
    UIEvent::DispatchEvent<GlobalEvent>(GlobalEvent::EVENT_ITEM_UPDATE, change);
}

void User::InitSound() const {
    SoundManager::Instance().SetIsOpenMusic(BMusic);
    SoundManager::Instance().SetIsOpenVoice(BSound);
}

void User::SetIsOpenMusic(bool open) {
    BMusic = open;
    SoundManager::Instance().SetIsOpenMusic(open);
}

void User::SetIsOpenSound(bool open) {
    BSound = open;
    SoundManager::Instance().SetIsOpenVoice(open);
}

void User::WriteLevelArchiveData(int levelType, std::string data) {
    ArchiveLevelData.Set(levelType, std::move(data));
}

void User::SaveInstallTime() {
    InstallTime = DayToInt(Clock::UtcNow());
}

// With an install on 20240131, the day before 20240201 gives the same key and the answer is true.
// An unknown install day, 0, matches no date.
bool User::IsOneDayUser() const {
    // Comparing keys builds no date from the saved one, so a damaged key cannot stop the start.
    return InstallTime == DayToInt(Clock::UtcNow().AddDays(-1));
}

int User::DayToInt(DateTime date) {
    return Challenge::DayToInt(date);
}

DateTime User::IntToDate(int dayKey) {
    // Undoes DayToInt: 20240131 gives 2024, then 131 / 100 = 1 for the month and 31 for the day.
    return DateTime::Of(dayKey / 10000, dayKey % 10000 / 100, dayKey % 100);
}

}  // namespace HotFix
