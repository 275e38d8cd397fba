#pragma once
// Counts heap allocations of the whole process at the C allocator: malloc, calloc, realloc,
// aligned_alloc, posix_memalign, memalign, valloc and pvalloc are replaced by counting wrappers
// over glibc's own allocator. Every form of operator new (plain, array, nothrow, aligned) ends
// in one of them, and so do the allocations of SDL, OpenAL and the other libraries, which a
// count of operator new alone would miss. Include from exactly one .cpp of a benchmark program.
#include <atomic>
#include <cerrno>
#include <cstddef>

namespace bench {
inline std::atomic<long> allocations{0};
inline void CountAllocation() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace bench

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* __libc_valloc(size_t);
void* __libc_pvalloc(size_t);
void __libc_free(void*);

void* malloc(size_t n) noexcept {
    bench::CountAllocation();
    return __libc_malloc(n);
}
void* calloc(size_t count, size_t n) noexcept {
    bench::CountAllocation();
    return __libc_calloc(count, n);
}
// A realloc may move the block: it counts as an allocation whenever it is asked for memory.
void* realloc(void* p, size_t n) noexcept {
    if (n) bench::CountAllocation();
    return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) noexcept {
    bench::CountAllocation();
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) noexcept {
    bench::CountAllocation();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    bench::CountAllocation();
    void* p = __libc_memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(size_t n) noexcept {
    bench::CountAllocation();
    return __libc_valloc(n);
}
void* pvalloc(size_t n) noexcept {
    bench::CountAllocation();
    return __libc_pvalloc(n);
}
void free(void* p) noexcept {
    __libc_free(p);
}
}
