/// The main store of analytics events and user properties. Game code reaches it through `TrackEvent`.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

class ThinkingAnalyticsSDK {
public:
    /// Starts the SDK and identifies the player by the device's id.
    static void Initialize();
    static void Identify(const std::string& distinctID);
    static void EnableAutoTrack();

    /// Starts the timing of an event, which ends when the event is tracked.
    static void TimeEvent(const std::string& eventName);
    static void Track(const std::string& eventName, const Json& properties);

    static void UserSet(const Json& properties);
    static void UserSetOnce(const Json& properties);
    /// Adds each number to the property of its name.
    static void UserAdd(const Json& properties);
};

}  // namespace Shell
