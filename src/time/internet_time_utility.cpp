/*
 * Asks time servers in turn and stores the first usable answer. Init calls RequestNTPTime, which
 * resolves the name, sends one packet and leaves the checks and the conversion to ReadReply and
 * FromNtpTimestamp. A failure on that path is thrown as Error, caught in Init and followed by the
 * next attempt; if all fail, networkTime stays at the minimum date-time.
 */
#include "src/time/internet_time_utility.hpp"

#include "engine/platform/name_resolver.hpp"
#include "engine/platform/udp_socket.hpp"

namespace game {

namespace {

constexpr uint8_t MODE_SERVER = 4;

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

void InternetTimeUtility::Init() {
    // Reset first, so a run that fails does not leave an earlier answer behind.
    networkTime = DateTime::MinValue();
    if (ntpServers.empty()) return;
    size_t index = 0;
    for (int attempt = 0; attempt < requestAttempts; ++attempt) {
        try {
            networkTime = RequestNTPTime(ntpServers[index]);
        } catch (const Error&) {
            // Silent: the next server is tried.
        }
        if (networkTime > DateTime::MinValue()) return;
        // With 3 servers and 4 attempts the indexes are 0, 1, 2, 0.
        index = (index + 1) % ntpServers.size();
    }
}

void InternetTimeUtility::WriteRequest(uint8_t (&packet)[NTP_PACKET_BYTES]) {
    for (uint8_t& b : packet) b = 0;
    // In bits 00 011 011: leap, version and mode.
    packet[0] = 0x1B;
}

DateTime InternetTimeUtility::RequestNTPTime(const std::string& ntpServer) const {
    const auto address = engine::NameResolver::ResolveIPv4(ntpServer, timeoutMilliseconds);
    if (!address) throw Error("no address for " + ntpServer);
    engine::UdpSocket socket;  // closed on every way out
    if (!socket.Open() || !socket.SetTimeouts(timeoutMilliseconds, timeoutMilliseconds) ||
        !socket.Connect(*address, port))
        throw Error("cannot reach " + ntpServer);
    uint8_t packet[NTP_PACKET_BYTES];
    WriteRequest(packet);
    if (!socket.Send(packet, sizeof packet)) throw Error("cannot send to " + ntpServer);
    uint8_t reply[2 * NTP_PACKET_BYTES];  // room to notice a longer reply without cutting it short
    const long received = socket.Receive(reply, sizeof reply);
    if (received < 0) throw Error("no reply from " + ntpServer);
    return ReadReply(reply, static_cast<size_t>(received));
}

DateTime InternetTimeUtility::ReadReply(const uint8_t* reply, size_t size) {
    if (size < NTP_PACKET_BYTES) throw Error("short reply");
    // The mode is the low three bits: a first byte of 0x1C, in bits 00 011 100, gives 4.
    if ((reply[0] & 0x7) != MODE_SERVER) throw Error("not a server reply");
    if (reply[1] == 0) throw Error("unsynchronised server or kiss-of-death");
    // The transmit timestamp fills bytes 40 to 47, whole seconds before the fraction, both in
    // network byte order.
    const uint32_t seconds = BigEndian32(reply + 40);
    const uint32_t fraction = BigEndian32(reply + 44);
    if (seconds == 0 && fraction == 0) throw Error("no transmit time");
    return FromNtpTimestamp(seconds, fraction);
}

DateTime InternetTimeUtility::FromNtpTimestamp(uint32_t seconds, uint32_t fraction) {
    // fraction counts units of 1/2^32 second, so 0x80000000 gives 500 ms. Both products can exceed
    // 32 bits, hence the widening before each multiplication.
    const uint64_t milliseconds = uint64_t{seconds} * 1000 + ((uint64_t{fraction} * 1000) >> 32);
    return NTP_EPOCH.AddMilliseconds(milliseconds);
}

}  // namespace game
