/*
 * Registers the component, whose lookup is a template in the header.
 */
#include "shell/visual/Balloon3D.h"

#include "engine/scene/Registry.h"

namespace Shell {

REGISTER_COMPONENT(Balloon3D);

}  // namespace Shell
