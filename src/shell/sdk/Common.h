/// Requests to the phone's own screens. Only the store review exists on this platform.
#pragma once

namespace Shell {

class Common {
public:
    static void RequestStoreReview();
    static void InitNetworkInterface() {}
    static void OpenSystemSetting() {}
};

}  // namespace Shell
