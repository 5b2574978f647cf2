#pragma once

#include "core/util/Singleton.h"
#include "framework/Prelude.h"

namespace VFramework::HotFix {
using Core::Singleton;
}
