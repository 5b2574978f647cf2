/// Spreads asynchronous loads over frames by their size, never by the clock, so that a run repeats exactly. A load
/// never ends inside the call that asked for it, but a chain of cheap ones ends within one frame.
#pragma once

#include "engine/async/Task.h"

namespace Engine::LoadQueue {

/// Ends when a frame has room for reading and decoding this many bytes. Turns come in the order they were asked for.
Task<> Turn(size_t bytes);

}  // namespace Engine::LoadQueue
