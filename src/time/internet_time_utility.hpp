#pragma once
// The date-time from internet time servers: one NTP exchange per attempt (client mode over UDP),
// a few attempts over the configured servers, blocking the caller until one answers or all
// attempts have failed. Owned by the time manager, which asks once per run.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/time/date_time.hpp"

namespace game {

class InternetTimeUtility {
public:
    static constexpr const char* TAG = "InternetTimeUtility";
    static constexpr size_t NTP_PACKET_BYTES = 48;
    // 1900-01-01 00:00:00, where the NTP seconds count from.
    static constexpr DateTime NTP_EPOCH = DateTime::FromDate(1900, 1, 1);

    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    std::vector<std::string> ntpServers;  // asked in order, wrapping round; empty: never asked
    int requestAttempts = 4;
    uint16_t port = 123;
    // Bounds the name lookup, the send and the receive of one attempt, each.
    int timeoutMilliseconds = 500;
    DateTime networkTime;

    // Blocks: at most requestAttempts exchanges, no pause between them.
    void Init();
    DateTime GetNetworkTime() const { return networkTime; }
    // One exchange; throws Error on any network problem or an unusable reply.
    DateTime RequestNTPTime(const std::string& ntpServer) const;

    // The request every exchange sends: all zero but leap 0, version 3, mode 3 (client).
    static void WriteRequest(uint8_t (&packet)[NTP_PACKET_BYTES]);
    // The transmit timestamp of a server's reply. Throws Error unless the reply is a whole
    // packet from a server (mode 4) that is synchronised (stratum not 0, which also marks a
    // kiss-of-death) and carries a transmit time.
    static DateTime ReadReply(const uint8_t* reply, size_t size);
    // seconds and fraction of an NTP timestamp, era 0 (from 1900).
    static DateTime FromNtpTimestamp(uint32_t seconds, uint32_t fraction);
};

}  // namespace game
