/// What every file of the core starts from: the engine's names.
#pragma once

#include "engine/Prelude.h"
#include "engine/base/Json.h"

namespace VFramework::Core {
using namespace Engine;
}  // namespace VFramework::Core
