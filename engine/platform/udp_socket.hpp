#pragma once
// An IPv4 datagram socket with send and receive time-outs, closed when it goes out of scope.
// Connected, it only hears the peer it was connected to.
#include <cstddef>
#include <cstdint>

#include "engine/platform/name_resolver.hpp"

namespace engine {

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket() { Close(); }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool Open();
    bool SetTimeouts(int sendMilliseconds, int receiveMilliseconds);
    bool Connect(Ipv4Address address, uint16_t port);
    // Binds to `address`:`port` (0: any free port) to serve requests (tests).
    bool Bind(Ipv4Address address, uint16_t port);
    uint16_t localPort() const;
    bool Send(const void* data, size_t size);
    // Bytes received (a longer datagram is cut to `capacity`), or -1 on an error or a time-out.
    long Receive(void* data, size_t capacity);

    // Unconnected use: the sender of the last datagram received, and a reply to it.
    long ReceiveFrom(void* data, size_t capacity);
    bool ReplyToLastSender(const void* data, size_t size);

    bool isOpen() const { return fd_ >= 0; }
    void Close();

private:
    int fd_ = -1;
    uint32_t lastSenderAddress_ = 0;  // network order
    uint16_t lastSenderPort_ = 0;     // network order
};

}  // namespace engine
