/// Asks the player's consent to personalised ads. The answer may hold up the launch for three seconds at most; one that
/// comes later still reaches the callback.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

class GoogleUserMessagingPlatform {
public:
    enum class ConsentStatus { Requesting, Waiting, Consent, Success, RequestTimeOut };
    using Callback = Action<ConsentStatus>;

    static constexpr char ObjectName[] = "GoogleUserMessagingPlatform";

    /// Ends with the first answer or the time-out. `callback` hears every reply from now on.
    static Task<> RequestConsentInfo(Callback callback);
    static void OnConsentGatheringComplete(const std::string& code);
    static ConsentStatus Status();
};

}  // namespace Shell
