// The engine's everyday vocabulary in one include.
#pragma once

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/base/Any.h"
#include "engine/base/Delegate.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "engine/base/Single.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
