#pragma once
// Counts heap allocations of the whole process at the C allocator: malloc, calloc, realloc,
// aligned_alloc, posix_memalign, memalign, valloc and pvalloc are replaced by counting wrappers
// over glibc's own allocator. Every form of operator new (plain, array, nothrow, aligned) ends
// in one of them, and so do the allocations of SDL, OpenAL and the other libraries, which a
// count of operator new alone would miss. Include from exactly one .cpp of a benchmark program.
#include <execinfo.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace bench {
inline std::atomic<long> allocations{0};

// Where allocations come from, for finding the ones a frame should not make: while recording,
// each allocation keeps the call stack it came from (up to TRACES of them, in fixed storage, so
// recording allocates nothing itself).
struct Traces {
    static constexpr int TRACES = 64, DEPTH = 24;
    void* frames[TRACES][DEPTH];
    int depth[TRACES];
    std::atomic<int> count{0};
    std::atomic<bool> recording{false};

    // The first backtrace loads the unwinder (allocating): done here, before any recording.
    void Start() {
        void* warm[2];
        backtrace(warm, 2);
        count = 0;
        recording = true;
    }
    void Stop() { recording = false; }
    // Symbol names need the program's symbols (addresses otherwise: addr2line -f -C -e PROGRAM).
    void Print(std::FILE* out) const {
        const int n = count.load() < TRACES ? count.load() : TRACES;
        for (int i = 0; i < n; ++i) {
            std::fprintf(out, "-- allocation %d of %d\n", i + 1, count.load());
            std::fflush(out);
            backtrace_symbols_fd(const_cast<void* const*>(frames[i]), depth[i], fileno(out));
        }
    }
};
inline Traces traces;
inline thread_local bool inTrace = false;

inline void CountAllocation() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (traces.recording.load(std::memory_order_relaxed) && !inTrace) {
        inTrace = true;
        const int i = traces.count.fetch_add(1);
        if (i < Traces::TRACES) traces.depth[i] = backtrace(traces.frames[i], Traces::DEPTH);
        inTrace = false;
    }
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
