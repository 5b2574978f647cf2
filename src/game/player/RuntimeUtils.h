/// The one road into a level and into a live event's dialog, and the few flags that the whole game reads: what kind
/// of player this is, and whether the device is online.
#pragma once

#include "game/contracts/EActivityType.h"
#include "game/contracts/LevelParams.h"

namespace HotFix {

class RuntimeUtils {
public:
    /// On the global bus, with a StartGameEventParam: asks the open level window to start over.
    static constexpr auto GameReplay = "runtimeReplayGame";
    // Values of StartGameEventParam::Placement.
    static constexpr auto MainPlacement = "main";
    static constexpr auto ChallengePlacement = "challenge";
    static constexpr auto LevelComplete = "complate";

    /// Heads for a level: through the booster picker once that is unlocked, and always after a loss.
    static void OpenBooster(int level, HotFix::LevelType levelType, BoosterDialogSource source);
    /// Pays a life and starts the level. Without a life it shows the hearts dialog and returns false.
    static bool PlayGame(BoosterViewParam param);
    /// The type of the level last asked for through OpenBooster.
    static HotFix::LevelType LevelType();

    /// Does nothing for the events that have no dialog of their own.
    static void ShowActivityView(EActivityType type);
    /// Flies a heart from a world position to the top banner, then shows the event's dialog.
    static Task<> ShowGetInfiniteHeartEffect(Vec3 startPos, EActivityType type);

    /// Works out IsNewUser: whether the game was installed as version 1.4.0 or later.
    static void ParseUserIsNewUser();
    static bool IsNewUser();
    /// Whether the player has paid and is therefore offered no video bonuses.
    static bool PayUserNoRV();
    /// False for the test group.
    static bool IsNormalGrayLabel();
    static int GetDynamicDifficultyNegativeSubValue();
    /// The shape file for the player's group; the first level's when that shape is missing.
    static std::string GetLevelShapePath(const std::string& shapeId);

    /// Starts following the network's state and counting offline wins.
    static void InitNetworkStatusChange();
    static bool IsOpenNetwork();
    /// When the app regains focus: shows the no-network tip while offline.
    static void CheckNetworkTips();
    /// When a level starts: shows the tip after five offline wins.
    static void CheckShowNetworkTips();
    /// The player left the tip for the system settings, so coming back does not show it again at once.
    static void SetCloseWithNoNet();
};

}  // namespace HotFix
