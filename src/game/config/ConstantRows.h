/// The three tables that are one object each. Misspelt names are part of the file format.
#pragma once

#include "game/config/Columns.h"

namespace HotFix {

/// The game's global tunables. An unlock level is the first main level that has the feature.
struct TConstant {
    RECORD(TConstant);
    FIELD(float, sample1);
    FIELD(int, sample2);
    FIELD(bool, sample3);
    FIELD(std::string, sample4);
    FIELD(IntGrid, sample5);
    FIELD(IntList, sample6);
    FIELD(StringList, sample7);
    FIELD(int, IsDefaultSoundOpen);
    FIELD(int, IsDefaultMusicOpen);
    FIELD(int, DefaultCoin);
    FIELD(int, DefaultHint);
    FIELD(int, DefaultUndo);
    FIELD(int, DefaultShuffle);
    FIELD(int, DefaultFreeze);
    FIELD(int, DefaultHeart);
    FIELD(int, LivesMaxValue);
    FIELD(int, LivesRefillTime);  // seconds a life
    FIELD(int, LivesRefillVideoUnlockLevel);
    FIELD(int, UnlockHintLevel);
    FIELD(int, UnlockUndoLevel);
    FIELD(int, UnlockShuffleLevel);
    FIELD(int, UnlockFreezeLevel);
    FIELD(int, InterstitalLevel);  // no interstitial up to and including this level
    FIELD(int, InterstitalCD);
    FIELD(int, InterstitalLevel2);  // from here InterstitalCD2 replaces InterstitalCD
    FIELD(int, InterstitalCD2);
    FIELD(int, InterstitalLevel3);       // no interstitial inside a level up to and including this one
    FIELD(IntGrid, InterstitalGameCds);  // rows [from level, seconds], rising
    FIELD(int, UnlockBonusStarLevel);
    FIELD(int, FinishPageFirstRvCoin);
    FIELD(int, FinishPageNormalRvCoin);
    FIELD(int, ReviveAddTime);
    FIELD(int, BonusStarLevelRate);  // percent
    FIELD(int, LevelChestLoopId);
    FIELD(int, StarChestLoopId);
    FIELD(int, RankChestLoopId);
    FIELD(int, LevelFreeCoinNum);
    FIELD(int, LevelLoopId);  // first level of the range that repeats after the last row
    FIELD(int, LevelLoopIntervalValue);
    FIELD(int, MainLevelMaxId);
    FIELD(FloatList, ComboCountdown);
    FIELD(int, ChestMultiplyRewardUnlock);
    FIELD(IntList, BalloonSelfRotaTime);
    FIELD(int, BalloonSelfRotaRate);
    FIELD(IntList, BalloonSelfRotaSpeed);
    FIELD(int, NewbieReward);
    FIELD(IntList, StarFlyTime);
    FIELD(int, TaskUnlockLevel);
    FIELD(int, DailyRewardUnlockLevel);
    FIELD(int, UnLockLuckyWheel);
    FIELD(int, LeagueUnlockLevel);
    FIELD(IntList, ShowReviewLevel);
    FIELD(int, OnlyOneReviveLevel);
    FIELD(int, UnLockChallenge);
    FIELD(int, ShowReviewDay);
    FIELD(int, RankUnlockLevel);
    FIELD(int, UnlockAutoCollectLevel);
    FIELD(int, AutoCollectLeftBalloon);
    FIELD(int, DynamicDifficultyUnlockLevel);
    FIELD(int, DynamicDifficultySubValue);
    FIELD(int, DynamicDifficultyAddValue);
    FIELD(IntList, DynamicDifficultyNegativeSubValue);  // [everyone] or [normal group, test group]
    FIELD(int, BalloonFixedTypeMax);
    FIELD(int, BalloonFixedTypeMin);
    FIELD(int, DynamicDifficultyLowest);
    FIELD(int, PushNewsMaxLimit);
    FIELD(FloatGrid, LuckyWheelCfg);
    FIELD(int, NoAdsUnlockLevel);
    FIELD(IntGrid, ComboEffectCfg);
    FIELD(int, NoItemShowShopUnlockLevel);  // above it, a missing booster is offered for a video
    FIELD(int, VideoRewardUnlockLevel);
    FIELD(int, PushNoAdsPopLevel);
    FIELD(int, NewLuckyWheelGoal);      // wins for a free spin
    FIELD(int, FreeReviveUnlockLevel);  // revives are free up to and including this level
    FIELD(IntList, LevelReviveItemId);  // items whose prices are those of successive revives
    FIELD(int, AbTestRate);             // gray labels below it form the test group
    FIELD(int, FloatADUnlockLevel);
    FIELD(IntList, FloatADCoinRewardNumRange);
    FIELD(int, FloatADCoinRewardCD);
    FIELD(FloatList, DynaLevelTimeCfg);
    FIELD(int, ReviveOnlyVideoLevel);
    FIELD(FloatList, LevelTimeStatueCfg);  // [red, yellow] marks of the level timer
    FIELD(int, LevelBoosterPopupUnlockLevel);
    FIELD(IntGrid, LevelBoosterUnlockLevel);  // rows [level, item id, starting stock]
    FIELD(int, WinningStreakRewardUnlockLevel);
    FIELD(IntGrid, WinningStreakRewardCfg);  // rows [wins, item id]
    FIELD(bool, PayUserNoRV);                // paying players are offered no video bonuses
};

/// The tunables of the timed offers.
struct TBundleConstant {
    RECORD(TBundleConstant);
    FIELD(IntList, BundleActivityUnlockLevel);    // [level for one offer, level for two]
    FIELD(IntList, BundleActivityRebuyDayValue);  // days before each rebuy step
    FIELD(IntList, BundleActivityRebuyIds);
    FIELD(IntList, BundleActivityMinRankValue);  // [lowest score, level from which it is 1]
    FIELD(int, BundleActivityDefaultValue);
    FIELD(int, BundleActivityAddRankValue);  // a purchase
    FIELD(int, BundleActivitySubRankValue);  // a day away
    FIELD(int, BundleActivityMaxRankValue);
    FIELD(IntList, BundleActivityRankRange);  // highest score of each rank
    FIELD(IntList, RevivePackAddTime);
    FIELD(int, NoAdsShowFirstLevel);
    FIELD(int, ReviveShopBoardTitle);
};

/// The tunables of the live events and their simulated opponents.
struct TActivityConstant {
    RECORD(TActivityConstant);
    FIELD(IntList, LeagueTime);
    FIELD(IntList, ActivitySquence);
    FIELD(IntList, ActivityInterTime);
    FIELD(int, AirRaceTime);
    FIELD(IntList, LeagueMultiScore);
    FIELD(IntList, LeagueRankUpLevel);
    FIELD(IntList, LeagueHighestScore);
    FIELD(IntGrid, BronzeBotGroupNum);
    FIELD(IntGrid, SilverBotGroupNum);
    FIELD(IntGrid, GoldBotGroupNum);
    FIELD(IntGrid, EpicBotGroupNum);
    FIELD(IntGrid, LegendBotGroupNum);
    FIELD(FloatGrid, BronzeBotScore);
    FIELD(FloatGrid, SilverBotScore);
    FIELD(FloatGrid, GoldBotScore);
    FIELD(FloatGrid, EpicBotScore);
    FIELD(FloatGrid, LegendBotScore);
    FIELD(IntList, BotActiveHour);
    FIELD(IntGrid, ARBotGroupNum);
    FIELD(IntGrid, ARHighestScore);
    FIELD(IntList, ARBotActiveHour);
    FIELD(IntGrid, PlaneMatchFirstReward);
    FIELD(IntGrid, PlaneMatchSecondReward);
    FIELD(IntGrid, PlaneMatchThirdReward);
    FIELD(int, FakeNameRate);               // percent of opponents named from TNameList
    FIELD(int, FireworksRushCompleteTime);  // minutes
    FIELD(IntGrid, FRBotGroupNum);
    FIELD(IntGrid, FRHighestScore);
    FIELD(IntList, FRBotActiveHour);
    FIELD(IntGrid, FRFirstReward);
    FIELD(int, InfiniteRewardsPhaseTime);
    FIELD(int, BalloonChallengeCompleteTime);  // minutes
    FIELD(IntGrid, BCBotGroupNum);
    FIELD(IntGrid, BCHighestScore);
    FIELD(IntList, BCBotActiveHour);
    FIELD(IntGrid, BCFirstReward);
    FIELD(IntList, RankHighestScore);
    FIELD(IntGrid, RankBotGroupNum);
    FIELD(FloatGrid, RankBotScore);
    FIELD(IntList, RankBotActiveHour);
    FIELD(int, RankPlayerNum);
    FIELD(FloatList, RankAddSocreBotGroup);
    FIELD(IntList, RankBotAddSocre);
    FIELD(FloatList, GolbalBotScoreRange);
    FIELD(IntList, CollectBalloonActivityBalloonTypes);
    FIELD(IntList, CollectBalloonGroupInGame);
    FIELD(int, PushNewsMaxLimit);
    FIELD(int, UltimateSkipStep);
    FIELD(IntGrid, HiddenTempleReward1);
    FIELD(IntGrid, HiddenTempleReward2);
    FIELD(IntGrid, HiddenTempleReward3);
    FIELD(IntGrid, HiddenTempleReward4);
    FIELD(IntGrid, HiddenTempleReward5);
    FIELD(int, HiddenTempleDefaultPickaxeNum);
};

}  // namespace HotFix
