/// Small services of the native layer: the country, reports of the network's state, and the form in which maps cross
/// the bridge.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

class VHUtils {
public:
    static constexpr char ObjectName[] = "VHUtils";

    /// Starts listening for network reports.
    static void Initialize();

    /// The map as a bridge argument. Null for a null map and, with a logged error, for one that cannot be written.
    static Json ConvertDictionaryToJsonObject(const Json& map);
    static std::string GetCountryCode();
    /// The callback, which replaces any earlier one, gets true when the device is online.
    static void RegisterNetworkStatus(Action<bool> callback);
};

}  // namespace Shell
