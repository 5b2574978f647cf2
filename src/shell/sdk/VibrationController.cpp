/*
 * Gives a light haptic tap when its switch is on, and lets other code find the component through a
 * shared weak reference.
 */
#include "shell/sdk/VibrationController.h"

#include "engine/platform/Device.h"
#include "engine/scene/Registry.h"

namespace Shell {

REGISTER_COMPONENT(VibrationController);

Ref<VibrationController> VibrationController::Instance() {
    return Single<Weak<VibrationController>>().Lock();
}

void VibrationController::Awake() {
    // Held weakly, so this does not keep a removed component alive.
    Single<Weak<VibrationController>>() = this;
}

void VibrationController::Impact() const {
    if (vibrate) Device::Vibrate(Haptic::LightImpact);
}

}  // namespace Shell
