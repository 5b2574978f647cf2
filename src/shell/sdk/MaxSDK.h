/// Starts the ad mediation. On Android its keys are packaged into the native side; the second platform passes them in.
#pragma once

#include "shell/sdk/NativeClasses.h"

namespace Shell {

class MaxAndroidSDK {
public:
    static constexpr const char* NativeClass = NativeClasses::Mediation;

    static void Initialize();
};

class MaxiOSSDK {
public:
    static void Initialize();
};

}  // namespace Shell
