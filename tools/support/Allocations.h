/// Counts heap allocations, by replacing `operator new` in the programs that link it.
#pragma once

#include <cstdint>

namespace Tools {

/// The allocations that this thread has made so far.
int64_t AllocationCount();

}  // namespace Tools
