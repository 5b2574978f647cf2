/*
 * Creates the game-wide managers in their order of dependence and prepares the player's data
 * around them. Init first sets the starting items, then fills the slots of one shared Managers
 * object, and last picks a background. The accessors read those slots, and value() throws while a
 * slot is empty. During its SetUp a manager can therefore reach itself and those started before
 * it, but none that come later.
 */
#include "game/managers/GlobalMgr.h"

#include "core/settings/FrameworkSetting.h"
#include "game/config/ConfigMgr.h"
#include "game/managers/AdRewardMgr.h"
#include "game/managers/PlayerTimeMgr.h"
#include "game/managers/events/ActivityMgr.h"
#include "game/managers/opponents/AIMgr.h"
#include "game/managers/tasks/TaskMgr.h"
#include "game/player/DB.h"
#include "game/player/TokenGeneratorUtils.h"

namespace HotFix {

namespace {

// The optionals let the object exist before any manager is built. Members are destroyed in reverse
// order of declaration, so the tasks go first and the opponents last, each before what it depends
// on.
struct Managers {
    std::optional<AIMgr> opponents;
    std::optional<PlayerTimeMgr> playerTime;
    std::optional<AdRewardMgr> adRewards;
    std::optional<ActivityMgr> activities;
    std::optional<TaskMgr> tasks;
    bool showBattleGM = false;
};

void SetStartingCount(ItemID item, int count) {
    DB::User().SetItem(item, count, 1, ItemPlacement::init);
}

}  // namespace

void GlobalMgr::Init() {
    Install();

    // Each needs those before it: events race the opponents and follow the days, and tasks watch both.
    auto& managers = Single<Managers>();
    // emplace builds the manager inside its slot and SetUp runs on it there. Doing this again
    // would destroy the old manager and leave references from the accessors dangling.
    managers.opponents.emplace().SetUp();
    managers.playerTime.emplace().SetUp();
    managers.adRewards.emplace().SetUp();
    managers.activities.emplace().SetUp();
    managers.tasks.emplace().SetUp();

    SetShowBattleGM(FrameworkSetting::Setting().IsDebug);
    AdjustBackGround();
}

TaskMgr& GlobalMgr::TaskMgr() {
    return Single<Managers>().tasks.value();
}

PlayerTimeMgr& GlobalMgr::PlayerTimeMgr() {
    return Single<Managers>().playerTime.value();
}

AdRewardMgr& GlobalMgr::AdRewardMgr() {
    return Single<Managers>().adRewards.value();
}

AIMgr& GlobalMgr::AIMgr() {
    return Single<Managers>().opponents.value();
}

ActivityMgr& GlobalMgr::ActivityMgr() {
    return Single<Managers>().activities.value();
}

bool GlobalMgr::ShowBattleGM() {
    return Single<Managers>().showBattleGM;
}

void GlobalMgr::SetShowBattleGM(bool show) {
    Single<Managers>().showBattleGM = show;
}

void GlobalMgr::Install() {
    auto& user = DB::User();
    // The flag is cleared after the data is set, so an exception in SetUserData leaves it
    // standing. A player who is past this step gets the default Freeze count only when there is no
    // entry for that item at all; an entry with the count 0 is left alone.
    if (user.Install) {
        SetUserData();
        user.Install = false;
    } else if (!user.Items.Contains(NameOf(ItemID::Freeze))) {
        SetStartingCount(ItemID::Freeze, Config().cfgTConstant.DefaultFreeze);
    }
}

void GlobalMgr::SetUserData() {
    DB::User().Token = TokenGeneratorUtils::GetNewToken();
    const TConstant& defaults = Config().cfgTConstant;
    SetStartingCount(ItemID::Coin, defaults.DefaultCoin);
    SetStartingCount(ItemID::Undo, defaults.DefaultUndo);
    SetStartingCount(ItemID::Hint, defaults.DefaultHint);
    SetStartingCount(ItemID::Shuffle, defaults.DefaultShuffle);
    SetStartingCount(ItemID::Freeze, defaults.DefaultFreeze);
    SetStartingCount(ItemID::Heart, defaults.DefaultHeart);
}

void GlobalMgr::AdjustBackGround() {
    auto& user = DB::User();
    // A background that is already set stays. An empty table has to stop here as well, because the
    // last line reads a row without a further test.
    if (user.BackGroundId > 0 || Config().cfgTBackGround.Empty()) return;

    auto rows = Config().cfgTBackGround.Rows();
    std::ranges::stable_sort(rows, {}, &TBackGround::Level);
    // Finds the first row above the player's level; the row before it is the highest one unlocked.
    // With rows at levels 1, 10 and 20, level 12 finds the row of 20 and takes that of 10. If even
    // the lowest row is locked, that row is used anyway.
    const auto firstLocked = std::ranges::upper_bound(rows, user.Level(), {}, &TBackGround::Level);
    user.BackGroundId = (firstLocked == rows.begin() ? firstLocked : firstLocked - 1)->ID;
}

void GlobalMgr::CheckUnlockBackGround() {
    const auto& rows = Config().cfgTBackGround;
    // Looks for an exact match, so the background changes only on the level that unlocks one. With
    // rows at 10 and 20, reaching 10 switches it and reaching 11 keeps what the player has.
    const auto unlocked = std::ranges::find(rows, DB::User().Level(), &TBackGround::Level);
    if (unlocked != rows.end()) DB::User().BackGroundId = unlocked->ID;
}

}  // namespace HotFix
