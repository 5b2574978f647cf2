#include "tools/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t allocations = 0;
}

int64_t Tools::AllocationCount() {
    return allocations;
}

#if __has_feature(address_sanitizer)
// The sanitizer's own allocator checks more, so it stays and reports each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++allocations;
}
#else
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif
