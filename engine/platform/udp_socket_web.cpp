// A page opens no socket: every call fails at once, so its callers take their failure paths.
#include "engine/platform/udp_socket.hpp"

namespace engine {

bool UdpSocket::Open() {
    return false;
}
bool UdpSocket::SetTimeouts(int, int) {
    return false;
}
bool UdpSocket::Connect(Ipv4Address, uint16_t) {
    return false;
}
bool UdpSocket::Bind(Ipv4Address, uint16_t) {
    return false;
}
uint16_t UdpSocket::localPort() const {
    return 0;
}
bool UdpSocket::Send(const void*, size_t) {
    return false;
}
long UdpSocket::Receive(void*, size_t) {
    return -1;
}
long UdpSocket::ReceiveFrom(void*, size_t) {
    return -1;
}
bool UdpSocket::ReplyToLastSender(const void*, size_t) {
    return false;
}
void UdpSocket::Close() {
    fd_ = -1;
    lastSenderAddress_ = 0;
    lastSenderPort_ = 0;
}

}  // namespace engine
