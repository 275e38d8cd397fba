#include "engine/core/memory_policy.hpp"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ApplyMemoryPolicy() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        // Pictures and sounds are made in large blocks, many on worker threads. By default glibc
        // raises its mmap threshold to the largest block freed so far, so after the first picture
        // later ones come from the heaps, one per thread, whose free pages are seldom given back:
        // resident memory grew without the live heap growing. A fixed threshold keeps every large
        // block mapped on its own and returned whole when freed; two heaps keep the rest compact.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_ARENA_MAX, 2);
#endif
    });
}

}  // namespace engine
