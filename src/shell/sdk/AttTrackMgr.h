/// The player's permission to be tracked across apps. This platform needs none, so it is granted at once.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

class AttTrackMgr {
public:
    static constexpr char ObjectName[] = "AttTrackMgr";

    /// Creates the manager on the first call.
    static AttTrackMgr& Initialize();
    /// Null before `Initialize`.
    static AttTrackMgr* I();

    void Request() {}
    /// Lasts one frame.
    Task<> WaitAttRequest();
    bool GetAttStatus() const { return true; }

    /// Replaces any earlier callback.
    AttTrackMgr& RegisterCompleteListener(Action<bool> callback);
    void OnRequestComplete(const std::string& granted);

private:
    Action<bool> _onComplete;
};

}  // namespace Shell
