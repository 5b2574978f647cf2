/// Starts the outside SDKs in their fixed order. Ads start only once consent has been answered or has timed out.
#pragma once

#include "shell/Prelude.h"

namespace Shell {

class CommonSDKModule {
public:
    static Task<> InitSDK();
    static void InitializeAdsSDK();
};

}  // namespace Shell
