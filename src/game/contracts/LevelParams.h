/// The records that carry a player into a level and its result out again.
#pragma once

#include <map>

#include "game/contracts/Prelude.h"

namespace HotFix {

ENUM(LevelType, Main, Challenge);

/// Tells the level window what to start.
struct StartGameEventParam {
    int Level = 0;
    LevelType Type = LevelType::Main;
    std::string Placement;  // for analytics: where the player came from
    std::vector<int> BoosterItemId{};
};

/// Who asks for the booster picker.
enum class BoosterDialogSource { Challenge, Home, Revive, NextLevel };

struct BoosterViewParam {
    BoosterDialogSource BoosterSource = BoosterDialogSource::Challenge;
    StartGameEventParam GameParam;

    static BoosterViewParam Build(StartGameEventParam gameEventParam, BoosterDialogSource dialogSource) {
        return {dialogSource, std::move(gameEventParam)};
    }
};

/// The payload of GlobalEvent::GameVictory.
struct GameStatisticsData {
    std::map<int, int> StatisticsBalloons;  // balloons popped, by kind
    LevelType GameType = LevelType::Main;
    int Intelligence = 0;  // the points that the win is worth
};

}  // namespace HotFix
