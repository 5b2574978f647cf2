/// The queue of pop-ups that greet the player at home: the no-ads offer, the bundle offers and the start cards of live
/// events. It shows one at a time; each sends GlobalEvent::CheckPush as it closes, which brings on the next.
#pragma once

#include <deque>

#include "framework/Singleton.h"
#include "game/contracts/Prelude.h"

namespace HotFix {

enum class GamePushType { NoAds, BundlePush, ActivityStart };

class GamePushMgr : public Singleton<GamePushMgr> {
public:
    struct GamePushData {
        Any Data;  // the offer or the event
        HotFix::GamePushType GamePushType{};
    };

    void Init();
    /// Rebuilds the queue and shows its first entry.
    void CheckGamePush();
    /// Appends an entry; one that is not forced is dropped when the queue is full.
    void AddPush(GamePushType pushType, Any data, bool forceAddPush);
    /// Shows the next entry, if there is one.
    void ExecPush();

private:
    void CheckPushNoAds();
    void CheckBundleData();
    void CheckActivity();

    std::deque<GamePushData> _listPushData;
};

}  // namespace HotFix
