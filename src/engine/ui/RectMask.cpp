#include "engine/ui/RectMask.h"

#include "engine/scene/Registry.h"

namespace Engine {

REGISTER_COMPONENT(RectMask);

}  // namespace Engine
