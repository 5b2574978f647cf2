/*
 * Asks the native side for the player's consent and waits a limited time for the reply. Request,
 * reply and time-out share one `ConsentState`. A native reply and the time-out both end in
 * `OnConsentGatheringComplete`, which updates the status and calls the callback.
 */
#include "shell/sdk/GoogleUserMessagingPlatform.h"

#include "engine/platform/Bridge.h"
#include "shell/sdk/NativeClasses.h"

namespace Shell {
namespace {

using ConsentStatus = GoogleUserMessagingPlatform::ConsentStatus;

constexpr float TimeLimitSeconds = 3;
constexpr char TimeOutCode[] = "4";

struct ConsentState {
    ConsentStatus Status = ConsentStatus::Requesting;
    GoogleUserMessagingPlatform::Callback OnComplete;
};

// An unknown code gives nothing; the caller then keeps the earlier status, though the callback
// still runs.
std::optional<ConsentStatus> StatusOf(const std::string& code) {
    if (code == "0") return ConsentStatus::Waiting;
    if (code == "1" || code == "3") return ConsentStatus::Success;
    if (code == "2") return ConsentStatus::Consent;
    if (code == TimeOutCode) return ConsentStatus::RequestTimeOut;
    return std::nullopt;
}

}  // namespace

Task<> GoogleUserMessagingPlatform::RequestConsentInfo(Callback callback) {
    // Reset before the native call, so a status left by an earlier request cannot end the wait at
    // once.
    Single<ConsentState>() = {ConsentStatus::Requesting, std::move(callback)};
    Bridge::Listen(ObjectName, "OnConsentGatheringComplete", OnConsentGatheringComplete);
    BridgeClass(NativeClasses::Consent, BridgeTarget::GetInstance).Call("requestConsentInfo");

    for (float budget = TimeLimitSeconds; budget > 0;) {
        co_await NextFrame();
        // At 0.5 s a frame the budget of 3 is used up after six frames. The status is checked
        // after the subtraction, so an answer in the last frame still counts.
        budget -= Time::Delta();
        if (Status() != ConsentStatus::Requesting) co_return;
    }
    OnConsentGatheringComplete(TimeOutCode);
}

void GoogleUserMessagingPlatform::OnConsentGatheringComplete(const std::string& code) {
    ConsentState& state = Single<ConsentState>();
    state.Status = StatusOf(code).value_or(state.Status);
    state.OnComplete(state.Status);
}

ConsentStatus GoogleUserMessagingPlatform::Status() {
    return Single<ConsentState>().Status;
}

}  // namespace Shell
