/*
 * Keeps the one manager in a shared optional that stays empty until Initialize. A reply from the
 * bridge reaches OnRequestComplete, which passes it to the registered callback as a bool.
 */
#include "shell/sdk/AttTrackMgr.h"

#include "engine/platform/Bridge.h"

namespace Shell {

AttTrackMgr& AttTrackMgr::Initialize() {
    auto& instance = Single<std::optional<AttTrackMgr>>();
    if (!instance) {
        instance.emplace();
        // Inside the check, so that repeated calls add no further receiver. I() is not null here,
        // as the instance was made just above.
        Bridge::Listen(ObjectName, "OnRequestComplete", [](const std::string& text) { I()->OnRequestComplete(text); });
    }
    return *instance;
}

AttTrackMgr* AttTrackMgr::I() {
    auto& instance = Single<std::optional<AttTrackMgr>>();
    return instance ? &*instance : nullptr;
}

Task<> AttTrackMgr::WaitAttRequest() {
    co_await NextFrame();
}

AttTrackMgr& AttTrackMgr::RegisterCompleteListener(Action<bool> callback) {
    _onComplete = std::move(callback);
    return *this;
}

void AttTrackMgr::OnRequestComplete(const std::string& granted) {
    // Only the exact text "True" counts as granted; "true" or "1" gives false.
    _onComplete(granted == "True");
}

}  // namespace Shell
