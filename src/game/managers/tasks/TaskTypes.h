/// The enumerations of the task system.
#pragma once

#include "game/contracts/Prelude.h"

namespace HotFix {

enum class TabGroupType { AllTime, Weekly };

/// The values are saved.
enum class TaskItemState { None, Active, Finish, Claimed };

/// The number is a row's TaskType; the name is part of the key under which a task is saved.
ENUM(TaskItemType, TotalPassLevel = 1, TotalEliminateTile = 2, TotalUseUndo = 3, TotalUseStack = 4, TotalUseShuffle = 5,
     TotalLogin = 6, ContinuousPass = 7, ContinuousLogin = 8, DailyChallengeJoinTimes = 9, ReachWisdomPoint = 10,
     WeeklyPassLevel = 21, WeeklyEliminateTile = 22, WeeklyUseUndo = 23, WeeklyUseStack = 24, WeeklyUseShuffle = 25,
     WeeklyLogin = 26, FireworkJoinTimes = 50, FireworkFirstWinTimes = 51, PlaneRaceJoinTimes = 52,
     PlaneRaceFirstWinTimes = 53, LeagueJoinTimes = 54, LeagueFirstLevelUpTimes = 55, InfiniteRewardJoinTimes = 56,
     HotBalloonJoinTimes = 57, HotBalloonFirstWinTimes = 58, WeeklyJoinOnceFirework = 200,
     WeeklyJoinOncePlaneRace = 201, WeeklyJoinOnceLeague = 202, WeeklyJoinOnceInfiniteReward = 203,
     WeeklyCompletion4TimesDailyChallenge = 204, WeeklyJoinOnceHotBalloon = 205, WeeklyGetWisdomPoint = 206);

}  // namespace HotFix
