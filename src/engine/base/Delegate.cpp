/*
 * Runs the scope's action guarded, because an exception leaving a destructor would terminate.
 */
#include "engine/base/Delegate.h"

#include "engine/base/Log.h"

namespace Engine {

ScopeExit::~ScopeExit() {
    Guarded(_action);
}

}  // namespace Engine
