/// Holds the game's read-only tables. They are empty until LoadAll has run and do not change after the start, so a
/// pointer to a row stays good for the life of the app. Read them through Config().
#pragma once

#include "game/config/ConfigTable.h"
#include "game/config/ConstantRows.h"
#include "game/config/EconomyRows.h"
#include "game/config/EventRows.h"
#include "game/config/LevelRows.h"
#include "game/config/PresentationRows.h"
#include "game/config/ReservedRows.h"

namespace HotFix {

class ConfigMgr {
public:
    static ConfigMgr& Instance();

    /// Loads the tables one after another. The first that is missing or malformed ends the load with an error that
    /// names it; the later ones stay empty. Once all are in, sounds can be played by id.
    Task<> LoadAll();

    /// Replaces the main levels by those of "TLevel_1", unless that file is missing or empty.
    Task<> LoadAlternativeLevels();

    ConfigTable<TActivity> cfgTActivity;
    TActivityConstant cfgTActivityConstant;
    ConfigTable<TActivityRes> cfgTActivityRes;
    ConfigTable<TAllTimeTask> cfgTAllTimeTask;
    ConfigTable<TBackGround> cfgTBackGround;
    ConfigTable<TBalloonType> cfgTBalloonType;
    ConfigTable<TBalloonUnlock> cfgTBalloonUnlock;
    ConfigTable<TBuff> cfgTBuff;
    ConfigTable<TBundleActivity> cfgTBundleActivity;
    TBundleConstant cfgTBundleConstant;
    ConfigTable<TChallengeLevel> cfgTChallengeLevel;
    ConfigTable<TChallengeStarBoxReward> cfgTChallengeStarBoxReward;
    ConfigTable<TCollectBalloonReward> cfgTCollectBalloonReward;
    TConstant cfgTConstant;
    ConfigTable<TGuideStep> cfgTGuideStep;
    ConfigTable<THiddenTempleGem> cfgTHiddenTempleGem;
    ConfigTable<THiddenTempleMap> cfgTHiddenTempleMap;
    ConfigTable<TInfiniteReward> cfgTInfiniteReward;
    ConfigTable<TItemList> cfgTItemList;
    ConfigTable<TLanguageList> cfgTLanguageList;
    ConfigTable<TLeagueReward> cfgTLeagueReward;
    ConfigTable<TLevel> cfgTLevel;
    ConfigTable<TLoginReward> cfgTLoginReward;
    ConfigTable<TLuckyStarReward> cfgTLuckyStarReward;
    ConfigTable<TLuckyWheel> cfgTLuckyWheel;
    ConfigTable<TMainLevelPassReward> cfgTMainLevelPassReward;
    ConfigTable<TMainLevelRandomReward> cfgTMainLevelRandomReward;
    ConfigTable<TMainLevelVideoBoxReward> cfgTMainLevelVideoBoxReward;
    ConfigTable<TNameList> cfgTNameList;
    ConfigTable<TNewLuckyWheel> cfgTNewLuckyWheel;
    ConfigTable<TRankChest> cfgTRankChest;
    ConfigTable<TRankReward> cfgTRankReward;
    ConfigTable<TRankScore> cfgTRankScore;
    ConfigTable<TRewardList> cfgTRewardList;
    ConfigTable<TRiseUp> cfgTRiseUp;
    ConfigTable<TShapeLevel> cfgTShapeLevel;
    ConfigTable<TShopItemList> cfgTShopItemList;
    ConfigTable<TSound> cfgTSound;
    ConfigTable<TStarChest> cfgTStarChest;
    ConfigTable<TStore> cfgTStore;
    ConfigTable<TSystem> cfgTSystem;
    ConfigTable<TVideoReward> cfgTVideoReward;
    ConfigTable<TWeeklyTask> cfgTWeeklyTask;
};

inline const ConfigMgr& Config() {
    return ConfigMgr::Instance();
}

}  // namespace HotFix
