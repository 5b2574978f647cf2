/*
 * Registers the component; its behaviour comes from CameraAdjust, constructed with 1.
 */
#include "shell/visual/AdjustCameraExtend.h"

#include "engine/scene/Registry.h"

namespace Shell {

REGISTER_COMPONENT(AdjustCameraExtend);

}  // namespace Shell
