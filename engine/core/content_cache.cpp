#include "engine/core/content_cache.hpp"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {

namespace {
// Initialised before main, on the thread that runs it.
const std::thread::id mainThread = std::this_thread::get_id();
}  // namespace

bool OnMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void ExpectMainThread(const char* what) {
    if (OnMainThread()) return;
    std::fprintf(stderr, "%s is used on the main thread only, and was called from another\n", what);
    std::abort();
}

}  // namespace engine
