/*
 * Wraps one IPv4 UDP descriptor, with -1 standing for closed. Open comes first, because the other
 * socket operations fail without a descriptor; opening again starts a new socket without the
 * earlier time-outs, peer or binding. One side then uses Connect, Send and Receive, the other
 * Bind, ReceiveFrom and ReplyToLastSender, where the sender's address passes from one call to the
 * next through the object.
 */
#include "engine/platform/udp_socket.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace engine {

namespace {

sockaddr_in SocketAddress(Ipv4Address address, uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(address.hostOrder);
    return a;
}

// tv_usec must stay below one million, hence the split: 1500 ms becomes 1 s and 500000 µs. Zero
// means no time-out at all to the socket options, so the call may block forever.
timeval Duration(int milliseconds) {
    return {static_cast<time_t>(milliseconds / 1000), static_cast<suseconds_t>((milliseconds % 1000) * 1000)};
}

}  // namespace

bool UdpSocket::Open() {
    Close();
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    return fd_ >= 0;
}

void UdpSocket::Close() {
    if (fd_ >= 0) ::close(fd_);
    // Makes a repeated Close harmless, such as the destructor's after an explicit one.
    fd_ = -1;
}

bool UdpSocket::SetTimeouts(int sendMilliseconds, int receiveMilliseconds) {
    const timeval send = Duration(sendMilliseconds);
    const timeval receive = Duration(receiveMilliseconds);
    return fd_ >= 0 && ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &send, sizeof send) == 0 &&
           ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &receive, sizeof receive) == 0;
}

bool UdpSocket::Connect(Ipv4Address address, uint16_t port) {
    const sockaddr_in a = SocketAddress(address, port);
    // On a datagram socket this sends nothing and only sets the peer, so success does not show
    // that anyone is listening.
    return fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
}

bool UdpSocket::Bind(Ipv4Address address, uint16_t port) {
    const sockaddr_in a = SocketAddress(address, port);
    return fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
}

// Tells which port the system picked after a Bind to port 0; a result of 0 means failure or no
// port yet.
uint16_t UdpSocket::localPort() const {
    sockaddr_in a{};
    socklen_t size = sizeof a;
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) != 0) return 0;
    return ntohs(a.sin_port);
}

bool UdpSocket::Send(const void* data, size_t size) {
    return fd_ >= 0 && ::send(fd_, data, size, 0) == static_cast<ssize_t>(size);
}

long UdpSocket::Receive(void* data, size_t capacity) {
    if (fd_ < 0) return -1;
    return static_cast<long>(::recv(fd_, data, capacity, 0));
}

long UdpSocket::ReceiveFrom(void* data, size_t capacity) {
    if (fd_ < 0) return -1;
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t n = ::recvfrom(fd_, data, capacity, 0, reinterpret_cast<sockaddr*>(&from), &size);
    // An empty datagram returns 0 and still updates the sender; an error keeps the previous one.
    if (n >= 0) {
        lastSenderAddress_ = from.sin_addr.s_addr;
        lastSenderPort_ = from.sin_port;
    }
    return static_cast<long>(n);
}

bool UdpSocket::ReplyToLastSender(const void* data, size_t size) {
    // Port 0 means that no sender has been stored yet.
    if (fd_ < 0 || lastSenderPort_ == 0) return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = lastSenderAddress_;
    to.sin_port = lastSenderPort_;
    return ::sendto(fd_, data, size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
           static_cast<ssize_t>(size);
}

}  // namespace engine
