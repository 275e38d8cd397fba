// A content cache reads each file once per content folder and is refused off the main thread.
#include "engine/core/content_cache.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/test_harness.hpp"

using namespace engine;

namespace {

TEST(ContentCache, OneLoadPerFileAndFolderAndAFailedLoadIsTriedAgain) {
    TestHarness h;
    ContentCache<std::string> cache("test cache");
    int loads = 0;
    // Returns the path it was given, so the cached value itself shows which folder was used, while
    // the counter shows whether the loader ran.
    auto load = [&](const std::string& path) {
        ++loads;
        return path;
    };
    SetContentDir("/first");
    EXPECT_EQ(cache.Get("a.json", load), "/first/a.json");
    EXPECT_EQ(cache.Get("a.json", load), "/first/a.json");
    EXPECT_EQ(loads, 1);
    SetContentDir("/second");
    // The same name under a new folder must not return the value kept for the first one.
    EXPECT_EQ(cache.Get("a.json", load), "/second/a.json");
    EXPECT_EQ(loads, 2);

    EXPECT_THROW(
        cache.Get("bad.json", [](const std::string&) -> std::string { throw std::runtime_error("x"); }),
        std::runtime_error);
    // Succeeds only if the throwing load left nothing behind under this name.
    EXPECT_EQ(cache.Get("bad.json", load), "/second/bad.json");
    SetContentDir("");
}

TEST(ContentCacheDeathTest, UseOffTheMainThreadAborts) {
    // The threadsafe style runs the statement in a freshly started process, which suits a
    // statement that starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            std::thread worker([] {
                ContentCache<int> cache("the test cache");
                cache.Get("x", [](const std::string&) { return 1; });
            });
            worker.join();
        },
        "the test cache is used on the main thread only");
}

}  // namespace
