// What every file of the game's framework starts from: the names of the engine and the core.
#pragma once

#include "engine/Prelude.h"

namespace VFramework::Core {}

namespace VFramework::HotFix {
using namespace Engine;
using namespace VFramework::Core;
}  // namespace VFramework::HotFix
