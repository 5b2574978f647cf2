/// Analytics events, user properties and crash keys for Firebase.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

class FirebaseSDK {
public:
    /// With `forwardErrors`, every error in the engine's log also becomes a crash key.
    static void Initialize(bool forwardErrors);
    static void SetUserProperty(const std::string& name, const std::string& property);
    static void LogEvent(const std::string& eventName, const Json& eventValues);
    static void LogCrashCustomKey(const std::string& key, const std::string& stack);
    static void MonitorConsentString();
};

}  // namespace Shell
