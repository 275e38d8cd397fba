// Internet time: the NTP exchange against chronyd and a scripted responder on loopback, the
// attempts over the configured servers, and reading a reply's timestamp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "game/time/ntp_servers.hpp"
#include "src/time/internet_time_utility.hpp"

namespace game {
namespace {

using time_test::Chronyd;
using time_test::LOOPBACK;
using time_test::ScriptedResponder;

// 120 years with 29 leap days are 43829 days, times 86400 seconds. The value lies above 2^31, so
// it needs the unsigned type.
constexpr uint32_t SECONDS_1900_TO_2020 = 3786825600u;

// Builds a server packet that is zero except for the first two bytes and the transmit timestamp at
// bytes 40 to 47. A smaller size cuts the timestamp off: 47 loses its last byte, 40 all of it. The
// size must be at least 1, as byte 0 is written without a check.
std::vector<uint8_t> Reply(uint8_t byte0, uint8_t stratum, uint32_t seconds, uint32_t fraction,
                           size_t size = 48) {
    std::vector<uint8_t> r(size, 0);
    r[0] = byte0;
    if (size > 1) r[1] = stratum;
    // Network order, highest byte first: the seconds of 2020 are 0xE1B65F80, so bytes 40 to 43
    // become E1 B6 5F 80.
    const uint32_t words[2] = {seconds, fraction};
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4 && 40 + 4 * w + b < static_cast<int>(size); ++b)
            r[40 + 4 * w + b] = static_cast<uint8_t>(words[w] >> (24 - 8 * b));
    return r;
}

// 0x24: leap 0, version 4, mode 4 (server).
std::vector<uint8_t> GoodReply() {
    return Reply(0x24, 2, SECONDS_1900_TO_2020, 0);
}

// A tick is a tenth of a microsecond, hence the factor 10, and the ticks of 1970 move the clock's
// epoch to that of DateTime. One and a half seconds after 1970 add 15,000,000 ticks.
int64_t SystemClockTicks() {
    const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromDate(1970, 1, 1).ticks +
           std::chrono::duration_cast<std::chrono::microseconds>(since1970).count() * 10;
}

// Leaves Init to the caller, so a test can make one exchange with RequestNTPTime or run the whole
// round of attempts. The short timeout bounds the wait for a silent server.
InternetTimeUtility Utility(std::vector<std::string> servers, uint16_t port, int timeout = 500) {
    InternetTimeUtility u;
    u.ntpServers = std::move(servers);
    u.port = port;
    u.timeoutMilliseconds = timeout;
    return u;
}

TEST(InternetTime, TimestampsReadAsTheEraOf1900WithMilliseconds) {
    struct Case {
        uint32_t seconds, fraction;
        DateTime expected;
    };
    const DateTime y2020 = DateTime::FromDate(2020, 1, 1);
    // The fraction counts units of 2^-32 s. 0xFFFFFFFF is 999.9999998 ms and reads as 999;
    // 0x00400000 is 1/1024 s, about 0.98 ms, and reads as 0. 0x80000000 seconds are 24855 days and
    // 11648 s, which is 03:14:08 on 20 January 1968.
    for (const Case& c : {
             Case{SECONDS_1900_TO_2020, 0, y2020},
             Case{SECONDS_1900_TO_2020, 0x80000000u, y2020.AddMilliseconds(500)},  // one half
             Case{SECONDS_1900_TO_2020, 0xFFFFFFFFu, y2020.AddMilliseconds(999)},  // truncated, not rounded
             Case{SECONDS_1900_TO_2020, 0x00400000u, y2020},                       // below a millisecond
             Case{1, 0, DateTime::FromDate(1900, 1, 1).AddMilliseconds(1000)},
             // The top bit set is still era 0 (1968), not a date after 2036.
             Case{0x80000000u, 0,
                  DateTime::FromDate(1968, 1, 20).AddMilliseconds((3 * 3600 + 14 * 60 + 8) * 1000)},
         }) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(InternetTimeUtility::FromNtpTimestamp(c.seconds, c.fraction).ticks, c.expected.ticks);
        // The same values again through a packet, which also covers the timestamp's offset and
        // byte order.
        EXPECT_EQ(InternetTimeUtility::ReadReply(Reply(0x24, 1, c.seconds, c.fraction).data(), 48).ticks,
                  c.expected.ticks);
    }
}

TEST(InternetTime, UnusableRepliesAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;
    };
    // The mode is the low three bits of byte 0: 0x24 gives 4, 0x1B gives 3 and 0x21 gives 1. The
    // short packet is only one byte under the 48 needed.
    for (const Case& c : {
             Case{"short", Reply(0x24, 2, SECONDS_1900_TO_2020, 0, 47)},
             Case{"empty", {}},
             Case{"zeroed", std::vector<uint8_t>(48, 0)},
             Case{"no transmit time", Reply(0x24, 2, 0, 0)},
             Case{"kiss-of-death (stratum 0)", Reply(0x24, 0, SECONDS_1900_TO_2020, 0)},
             Case{"client mode", Reply(0x1B, 2, SECONDS_1900_TO_2020, 0)},
             Case{"symmetric active mode", Reply(0x21, 2, SECONDS_1900_TO_2020, 0)},
         }) {
        SCOPED_TRACE(c.what);
        // The empty case may pass a null pointer with size 0, so the size has to be judged before
        // a byte is read.
        EXPECT_THROW(InternetTimeUtility::ReadReply(c.reply.data(), c.reply.size()),
                     InternetTimeUtility::Error);
    }
    // Longer than a packet (extension fields) is still a reply.
    const auto longer = Reply(0x24, 2, SECONDS_1900_TO_2020, 0, 68);
    EXPECT_EQ(InternetTimeUtility::ReadReply(longer.data(), longer.size()), DateTime::FromDate(2020, 1, 1));
}

TEST(InternetTime, OneExchangeSendsAClientRequestAndReadsTheReply) {
    ScriptedResponder server([](const std::vector<uint8_t>&) { return GoodReply(); });
    ASSERT_TRUE(server.ok());
    const InternetTimeUtility u = Utility({"127.0.0.1"}, server.port());
    EXPECT_EQ(u.RequestNTPTime("127.0.0.1"), DateTime::FromDate(2020, 1, 1));
    std::vector<uint8_t> expected(48, 0);
    expected[0] = 0x1B;  // leap 0, version 3, client
    // The responder stores a request before it answers, so the packet is already there when
    // RequestNTPTime has returned.
    EXPECT_EQ(server.lastRequest(), expected);
    EXPECT_THROW(u.RequestNTPTime("no-such-host.invalid"), InternetTimeUtility::Error);
}

TEST(InternetTime, MalformedAndMissingRepliesFailTheAttempt) {
    struct Case {
        const char* what;
        std::vector<uint8_t> reply;  // empty: no answer at all
    };
    for (const Case& c : {Case{"short", Reply(0x24, 2, SECONDS_1900_TO_2020, 0, 40)},
                          Case{"zeroed", std::vector<uint8_t>(48, 0)},
                          Case{"kiss-of-death", Reply(0x24, 0, SECONDS_1900_TO_2020, 0)},
                          Case{"client mode", Reply(0x1B, 2, SECONDS_1900_TO_2020, 0)}, Case{"silent", {}}}) {
        SCOPED_TRACE(c.what);
        ScriptedResponder server([&](const std::vector<uint8_t>&) { return c.reply; });
        ASSERT_TRUE(server.ok());
        InternetTimeUtility u = Utility({"127.0.0.1"}, server.port(), 100);
        EXPECT_THROW(u.RequestNTPTime("127.0.0.1"), InternetTimeUtility::Error);
        // Where RequestNTPTime throws, Init takes the failures in and leaves the time at MinValue.
        // With a single server configured, every attempt goes to that one, which makes 1 + 4 = 5
        // requests in all.
        u.Init();
        EXPECT_EQ(u.GetNetworkTime(), DateTime::MinValue());
        EXPECT_EQ(server.requests(), 1 + u.requestAttempts) << "one exchange, then four attempts";
    }
}

TEST(InternetTime, FourAttemptsOverTheFiveServersStoppingAtTheFirstAnswer) {
    // Five servers on five loopback addresses sharing one port.
    const uint16_t port = time_test::FreePort();
    ASSERT_NE(port, 0);
    struct Case {
        int answering;  // index of the one server that answers; -1: none
        std::vector<int> asked;
    };
    // The fifth server is never reached, so an answer waiting there (index 4) gives the same
    // counts as no answer at all. With index 2 answering, the third attempt succeeds and the
    // fourth is not made.
    for (const Case& c : {Case{-1, {1, 1, 1, 1, 0}}, Case{0, {1, 0, 0, 0, 0}}, Case{2, {1, 1, 1, 0, 0}},
                          Case{4, {1, 1, 1, 1, 0}}}) {
        SCOPED_TRACE(c.answering);
        // Held by pointer because a responder's thread keeps using its address, so it must not
        // move when the vector grows.
        std::vector<std::unique_ptr<ScriptedResponder>> servers;
        std::vector<std::string> names;
        for (int i = 0; i < 5; ++i) {
            const bool answers = i == c.answering;
            servers.push_back(std::make_unique<ScriptedResponder>(
                [answers](const std::vector<uint8_t>&) {
                    return answers ? GoodReply() : std::vector<uint8_t>{};
                },
                engine::Ipv4Address{LOOPBACK.hostOrder + static_cast<uint32_t>(i)}, port));
            ASSERT_TRUE(servers.back()->ok());
            names.push_back("127.0.0." + std::to_string(i + 1));
        }
        InternetTimeUtility u = Utility(names, port, 60);
        u.Init();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(servers[i]->requests(), c.asked[i]) << "server " << i;
        // For index 4 the server would answer but is not asked, so the time is still expected to
        // be MinValue.
        const bool answered = c.answering >= 0 && c.asked[c.answering] > 0;
        EXPECT_EQ(u.GetNetworkTime(), answered ? DateTime::FromDate(2020, 1, 1) : DateTime::MinValue());
    }
}

TEST(InternetTime, ARealServerOnLoopbackGivesTheSystemClock) {
    if (Chronyd::FindChronyd().empty()) GTEST_SKIP() << "chronyd is not installed (scripts/install-deps)";
    const auto dir =
        std::filesystem::temp_directory_path() / ("heartrail-chronyd-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner block ends the server process before the directory with its configuration and
        // log is removed.
        Chronyd chronyd(dir);
        ASSERT_TRUE(chronyd.started());
        InternetTimeUtility u = Utility({"localhost", "127.0.0.1"}, chronyd.port());
        // It answers some milliseconds after it starts: the four attempts cover that.
        for (int i = 0; i < 20 && u.GetNetworkTime() == DateTime::MinValue(); ++i) u.Init();
        ASSERT_GT(u.GetNetworkTime(), DateTime::MinValue()) << chronyd.log();
        // The cast applies to the difference before the division, so parts of a second survive; up
        // to two seconds either way are accepted.
        EXPECT_NEAR(
            static_cast<double>(u.GetNetworkTime().ticks - SystemClockTicks()) / DateTime::TICKS_PER_SECOND,
            0.0, 2.0);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
