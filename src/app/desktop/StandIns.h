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

/// A native answer that comes that many seconds of game time late; 0 is at once.
struct LateAnswer {
    std::string Text;
    float Seconds = 0;
};

/// Installs the back ends of the platform interfaces for the running App.
void InstallStandIns(Mode mode);

/// How the stand-ins behave from now on.
class StandIns {
public:
    static StandIns& I() { return Single<StandIns>(); }

    AdAnswer Ads = AdAnswer::Ask;
    StoreAnswer Shop = StoreAnswer::Ask;
    /// The reply to the consent request, late from the request; by default that none is needed. An empty reply never
    /// comes.
    LateAnswer Consent{"1"};
    /// The country that the ads learn, late from their start; until then they answer "". The device's unless a script
    /// says otherwise.
    LateAnswer Country;
    /// The currency of the shop's products.
    std::string Currency = "USD";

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
