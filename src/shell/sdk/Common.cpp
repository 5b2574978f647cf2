/*
 * Asks for the Google Play review through a static native method and gets no result back.
 */
#include "shell/sdk/Common.h"

#include "engine/platform/Bridge.h"
#include "shell/sdk/NativeClasses.h"

namespace Shell {

void Common::RequestStoreReview() {
    Engine::BridgeClass(NativeClasses::Common, Engine::BridgeTarget::Static).Call("requestGooglePlayReview");
}

}  // namespace Shell
