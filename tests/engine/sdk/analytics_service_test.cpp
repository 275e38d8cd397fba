/*
 * Checks the analytics queue as it lies on disk: a text file to which each accepted event adds one
 * line of JSON. The tests send events, then compare either the raw bytes of the file or the events
 * the service reads back from it. They cover refused events, damaged lines and the size limit that
 * pushes out the oldest events. The service is used through static calls, so its switches outlive
 * a test and have to be put back.
 */
#include "engine/sdk/analytics_service.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/data_folder.hpp"
#include "support/scratch_folder.hpp"

using namespace engine;

namespace {

class AnalyticsQueue : public testsupport::ScratchFolderTest {
protected:
    // Both settings are static, so without this a test that stops halfway would pass its rejection
    // or small limit on to the next one.
    void TearDown() override {
        AnalyticsService::SetRejectEvents(false);
        AnalyticsService::SetQueueLimit(AnalyticsService::MAX_QUEUE_BYTES);
    }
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
    // "z" stays before "a", so values keep the order given and are not sorted by key. The byte FF
    // is not valid UTF-8 and is written as the replacement character U+FFFD, bytes EF BF BD, which
    // keeps the line valid JSON.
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
    // A directory in place of the file makes both reading and writing fail, whatever rights the
    // user running the tests has.
    std::filesystem::create_directory(AnalyticsService::QueuePath());
    EXPECT_FALSE(AnalyticsService::SendCustomEvent("lost", {}));
    EXPECT_TRUE(std::filesystem::is_directory(AnalyticsService::QueuePath()));
}

TEST_F(AnalyticsQueue, EventsAreAppendedInPlaceAndADamagedLineCostsOnlyItself) {
    ASSERT_TRUE(AnalyticsService::SendCustomEvent("first", {}));
    // Writing a new file and renaming it over the old one would change the inode, so an equal
    // number shows that the same file was kept.
    const auto inode = [] {
        struct stat st {};
        ::stat(AnalyticsService::QueuePath().c_str(), &st);
        return st.st_ino;
    };
    const auto before = inode();
    // A line torn by a crash, and one that is JSON but no event.
    std::ofstream(AnalyticsService::QueuePath(), std::ios::app) << "{\"name\":\"tor\n[1,2]\n";
    ASSERT_TRUE(AnalyticsService::SendCustomEvent("second", {{"n", int64_t{2}}}));
    EXPECT_EQ(inode(), before) << "the queue is appended to, not replaced";
    EXPECT_EQ(AnalyticsService::QueuedEvents(),
              (std::vector<std::string>{"{\"name\":\"first\",\"values\":{}}",
                                        "{\"name\":\"second\",\"values\":{\"n\":2}}"}));
}

TEST_F(AnalyticsQueue, AtTheLimitTheOldestEventsGoWithOneLineEachTime) {
    // An event with a three-digit number takes 32 bytes with its newline, so about 62 fit, and 300
    // events pass the limit many times over.
    const size_t LIMIT = 2000;
    AnalyticsService::SetQueueLimit(LIMIT);
    const int SENT = 300;
    testing::internal::CaptureStderr();
    for (int i = 0; i < SENT; ++i)
        ASSERT_TRUE(AnalyticsService::SendCustomEvent("e", {{"i", int64_t{i}}})) << i;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_LE(std::filesystem::file_size(AnalyticsService::QueuePath()), LIMIT);
    // With n events left, event k must carry the number 300 - n + k: if 50 are left, they run from
    // 250 to 299.
    const auto events = AnalyticsService::QueuedEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "{\"name\":\"e\",\"values\":{\"i\":299}}") << "the newest stays";
    EXPECT_EQ(events.front().find("\"i\":0}"), std::string::npos) << "the oldest went";
    // Consecutive, none lost in the middle.
    for (size_t k = 0; k < events.size(); ++k)
        EXPECT_EQ(events[k],
                  "{\"name\":\"e\",\"values\":{\"i\":" + std::to_string(SENT - events.size() + k) + "}}");
    // Fewer than 30 lines for 300 events means that the queue is not trimmed again for each new
    // event once it is full.
    const auto lines = std::count(said.begin(), said.end(), '\n');
    EXPECT_GT(lines, 0);
    EXPECT_LT(lines, SENT / 10) << "dropping makes room for many events at once:\n" << said;
    EXPECT_NE(said.find("dropped its"), std::string::npos) << said;
}

}  // namespace
