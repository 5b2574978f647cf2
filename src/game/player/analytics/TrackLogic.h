/// The game's analytics vocabulary: one function an event, each built and sent in one go. Event names and parameter
/// keys are read by dashboards, so they keep their spelling.
#pragma once

#include "game/contracts/Constant.h"
#include "game/contracts/Placements.h"

namespace Shell {
struct AdImpressionData;
}

namespace HotFix::TrackLogic {

/// What a play has spent, by item.
using CostItems = std::map<ItemID, int>;

ENUM(EUserProperty, LoginType, LoginTime, Source, GameVersion, MaxLevel, OpenNum, Coin, Diamond, PlayDays, PhoneModel,
     OSVersion, AdsNum, NowVersion, UserGroupID, UserGroupTarget, HightValueKey, lifetimeRevenue, UserGrayLabel,
     HintNum, HammerNum, FireworksNum);

// Levels. `levelType` says whether the level is new or continued; `levelClass` is the name of its LevelType.
void StartLevel_Balloon(int level, const std::string& levelType, const std::string& levelClass, float z,
                        int dynamicTime, int balloonNum, int extraTime);
void Level_Operation(int levelId, int time, int balloonNum, int extraTime);
void QuitLevel_Balloon(int level, const std::string& levelType, const std::string& levelClass,
                       const std::string& placement, const CostItems& costItem, int reviveCount, int leftBalloon,
                       int balloonNum, int extraTime);
void LevelVictory_Balloon(int level, const std::string& levelType, const std::string& levelClass,
                          const CostItems& costItem, int reviveCount, int stars, int dynamicDifficulty, float z,
                          int costTime, int balloonNum, int extraTime, int leftTime);
void LevelFail_Balloon(int level, const std::string& levelType, const std::string& levelClass,
                       const CostItems& costItem, int reviveTimes, int leftBalloon, const std::string& failType,
                       int dynamicDifficulty, int balloonNum, int extraTime);
void ReviveLevel_Balloon(int level, const std::string& levelType, const std::string& levelClass,
                         const std::string& result, const CostItems& costItem, int reviveCount, int balloonNumber,
                         const std::string& failType);

// Items and lives, reported after the change.
void AddItem(ItemID itemType, int level, int changeNum, ItemPlacement placement);
void UseItem(ItemID itemType, int changeNum, int level, ItemPlacement placement);
void TrackGetHeart(int heartType, int heartNumber, ItemPlacement placement, int level);
void TrackUseHeart(int heartType, ItemPlacement placement, int level);

// Ads. A request with an ad ready also counts toward the milestones.
void ClickWatchVideo(AdPlacement placement, int level, bool isReady);
void FinishWatchVideo(AdPlacement placement, int level);
void ClickInterstitial(AdPlacement placement, int level, bool isReady);
void FinishInterstitial(AdPlacement placement, int level);
/// Banners have no event.
inline void ShowBanner() {}

// Everything else.
void OpenApp();
void GetThrophies(int id);
void TrackEventInfo(const std::string& name, int phase, const std::string& status, int rank);
void TrackEventFinish(const std::string& name, int phase, int rank);
void CloseView(const std::string& viewName);
void SetUserProperty(EUserProperty property, const std::variant<int, float, std::string>& value);

// Milestones for the attribution channels.
/// Sent once, on the day after the install.
void TrackOneDayUser();
void TrackAF_Level(int level);
void TrackAF_RewardAds();
void TrackAF_InterstialAds();
void LogFIRLevel(int level);
void LogFIRRewardVideo(int number);
void LogFIRInterstial(int number);
void LogAdRevenue(const Shell::AdImpressionData& impressionData);
/// Adds to the player's total, and reports each threshold the first time it is reached.
void TrackAF_AdRevenue(double revenue, const std::string& country);

}  // namespace HotFix::TrackLogic
