/// The live events. The numbers key the tables TActivity and TActivityRes and the saved event state.
#pragma once

#include "game/contracts/Prelude.h"

namespace HotFix {

ENUM(EActivityType, ScoreLeague = 1001, PlaneRace = 1002, FireworkRush = 1050, InfiniteReward = 1051, BattlePass = 1052,
     BalloonChallenge = 1053, BalloonPass1 = 1054, BalloonPass2 = 1055, BalloonPass3 = 1056, Charts = 1057,
     Treasure = 1058, RiseUp = 1059);

}  // namespace HotFix
