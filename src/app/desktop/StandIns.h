/// What stands in on the desktop for a phone's ads, shop, analytics, notifications and device facts. They answer
/// honestly and nothing leaves the machine. A player answers ads and purchases on screen; a script sets the answers.
#pragma once

#include "shell/Prelude.h"

namespace Desktop {

using namespace Engine;

enum class Mode { Player, Scripted };

/// `None`: no ad is ever ready.
enum class AdAnswer { Ask, Ok, Skip, None };
/// `Hold` takes the payment and delivers it at the next start.
enum class StoreAnswer { Ask, Ok, Cancel, Fail, Hold };

/// Installs the back ends of the platform interfaces for the running App.
void InstallStandIns(Mode mode);

/// How the stand-ins behave from now on.
class StandIns {
public:
    static StandIns& I() { return Single<StandIns>(); }

    AdAnswer Ads = AdAnswer::Ask;
    StoreAnswer Shop = StoreAnswer::Ask;

    bool IsOnline() const { return _online; }
    /// Tells the game of a change, as the phone does.
    void SetOnline(bool online);

    /// Calls are kept only from now on, and only until they are taken.
    void KeepCalls() { _calls = Json::array(); }
    void NoteCall(Json call);
    Json TakeCalls() { return std::exchange(_calls, Json::array()); }

private:
    bool _online = true;
    Json _calls;
};

}  // namespace Desktop
