/*
 * Checks the queue file that analytics events are appended to, by sending events and comparing the
 * file's whole text. Events become one JSON line apiece, and an event that is refused or can't be
 * stored must leave what is already there untouched. The reject switch is static state, so it is
 * put back after a test.
 */
#include "engine/sdk/analytics_service.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/data_folder.hpp"
#include "support/scratch_folder.hpp"

using namespace engine;

namespace {

class AnalyticsQueue : public testsupport::ScratchFolderTest {
protected:
    void TearDown() override { AnalyticsService::SetRejectEvents(false); }
    static std::string Queue() {
        std::ifstream in(AnalyticsService::QueuePath());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(AnalyticsQueue, EachEventIsOneLineWithItsValuesInOrder) {
    ASSERT_TRUE(AnalyticsService::SendCustomEvent(
        "level_passed", {{"level_number", int64_t{3}}, {"level_stars", int64_t{2}}, {"ratio", 0.5}}));
    // The keys z and a show that values keep the order given instead of being sorted. The byte
    // 0xFF is not valid UTF-8 and is written as U+FFFD, the bytes EF BF BD.
    ASSERT_TRUE(AnalyticsService::SendCustomEvent("flags", {{"z", true}, {"a", std::string("x\xff")}}));
    ASSERT_TRUE(AnalyticsService::SendCustomEvent("empty", {}));
    EXPECT_EQ(Queue(),
              "{\"name\":\"level_passed\",\"values\":{\"level_number\":3,\"level_stars\":2,\"ratio\":0.5}}\n"
              "{\"name\":\"flags\",\"values\":{\"z\":true,\"a\":\"x\xef\xbf\xbd\"}}\n"
              "{\"name\":\"empty\",\"values\":{}}\n");
}

TEST_F(AnalyticsQueue, RefusedEventsLeaveTheQueueAsItWas) {
    ASSERT_TRUE(AnalyticsService::SendCustomEvent("first", {}));
    AnalyticsService::SetRejectEvents(true);
    EXPECT_FALSE(AnalyticsService::SendCustomEvent("rejected", {}));
    AnalyticsService::SetRejectEvents(false);
    EXPECT_EQ(Queue(), "{\"name\":\"first\",\"values\":{}}\n");

    // A queue that cannot be read is not replaced by one holding only the new event.
    std::filesystem::remove(AnalyticsService::QueuePath());
    std::filesystem::create_directory(AnalyticsService::QueuePath());
    EXPECT_FALSE(AnalyticsService::SendCustomEvent("lost", {}));
    EXPECT_TRUE(std::filesystem::is_directory(AnalyticsService::QueuePath()));
}

}  // namespace
