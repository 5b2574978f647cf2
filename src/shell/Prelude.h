/// What every file of the shell starts from: the engine's and the core's names.
#pragma once

#include "core/Prelude.h"

namespace Shell {
using namespace Engine;
using namespace VFramework::Core;
}  // namespace Shell
