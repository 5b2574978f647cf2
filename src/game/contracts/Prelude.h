/// What every file of the game starts from: the names of the engine, the core and the framework.
#pragma once

#include "engine/Prelude.h"

namespace VFramework::Core {}
namespace VFramework::HotFix {}

namespace HotFix {
using namespace Engine;
using namespace VFramework::Core;
using namespace VFramework::HotFix;
}  // namespace HotFix
