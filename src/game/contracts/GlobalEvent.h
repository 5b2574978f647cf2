/// The names of the events that cross layers, with the payload of the most common one. Senders and listeners use
/// these constants and never repeat the texts.
#pragma once

#include "game/contracts/Constant.h"
#include "game/contracts/Placements.h"

namespace HotFix {

struct GlobalEvent {
    // On the UI bus, under GlobalEvent.
    static constexpr auto EVENT_ITEM_UPDATE = "EVENT_ITEM_UPDATE";  // UpdateItemEventParams
    static constexpr auto USE_HINT = "USE_HINT";
    static constexpr auto USE_UNDO = "USE_UNDO";
    static constexpr auto USE_SHUFFLE = "USE_SHUFFLE";

    // On the global bus.
    static constexpr auto CheckPush = "checkPush";
    static constexpr auto ChangeBattleGMStatus = "changeBattleGMStatus";
    static constexpr auto GameVictory = "GameVictory";   // GameStatisticsData
    static constexpr auto GameFail = "GameFail";         // a level was left without a win
    static constexpr auto DeleteTile = "DeleteBalloon";  // int: balloons popped
    static constexpr auto IapSuccess = "OnIapSuccess";   // const TStore*

    /// One change of the inventory. It is sent after the new count was stored.
    struct UpdateItemEventParams {
        static constexpr auto Add = "add";
        static constexpr auto Sub = "sub";
        static constexpr auto ForceRefresh = "forceRefresh";  // added; counters jump instead of counting up

        Constant::ItemID ItemID{};
        std::string Type;
        int Number = 0;  // as the caller asked, not the new count
        ItemPlacement Placement = ItemPlacement::None;
    };
};

/// What a live event announces on the global bus, with itself as the payload.
struct EventActivity {
    static constexpr auto ON_MEET = "ON_MEET";
    static constexpr auto ON_UNLOCK = "ON_UNLOCK";
    static constexpr auto STATE_CHANGE = "STATE_CHANGE";
    static constexpr auto ON_OPEN = "ON_OPEN";
    static constexpr auto ON_JOIN = ON_OPEN;  // listeners tell the two apart by the event's state
    static constexpr auto ON_CLOSE = "ON_CLOSE";
    static constexpr auto ON_RESET = "ON_RESET";
};

}  // namespace HotFix
