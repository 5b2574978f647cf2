/// The way to the game-wide managers: `GlobalMgr::TaskMgr().HasReward()`. Init starts them once, after the tables and
/// the data models are ready; asking for one before that throws.
#pragma once

namespace HotFix {

class ActivityMgr;
class AdRewardMgr;
class AIMgr;
class PlayerTimeMgr;
class TaskMgr;

class GlobalMgr {
public:
    /// Gives a new player the starting items, sets up the managers and picks a background if there is none.
    static void Init();

    static HotFix::TaskMgr& TaskMgr();
    static HotFix::PlayerTimeMgr& PlayerTimeMgr();
    static HotFix::AdRewardMgr& AdRewardMgr();
    static HotFix::AIMgr& AIMgr();
    static HotFix::ActivityMgr& ActivityMgr();

    /// Whether the level window shows its debug panel. Each start begins with the debug setting.
    static bool ShowBattleGM();
    static void SetShowBattleGM(bool show);

    /// After a won main level: switches to the background that the player's new level unlocks, if any.
    static void CheckUnlockBackGround();

private:
    static void Install();
    static void SetUserData();
    static void AdjustBackGround();
};

}  // namespace HotFix
