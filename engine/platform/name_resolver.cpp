#include "engine/platform/name_resolver.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// A lookup its thread may still be working on when the caller gives up: shared by the two, and
// freed by whichever lets go last.
struct Lookup {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::optional<Ipv4Address> address;
};

std::optional<Ipv4Address> FirstIPv4(const addrinfo* list) {
    for (const addrinfo* a = list; a; a = a->ai_next) {
        if (a->ai_family != AF_INET || !a->ai_addr) continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        return Ipv4Address{ntohl(in->sin_addr.s_addr)};
    }
    return std::nullopt;
}

void Resolve(const std::string& host, Lookup& lookup) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    std::optional<Ipv4Address> address;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) == 0) {
        address = FirstIPv4(list);
        freeaddrinfo(list);
    }
    std::lock_guard lock(lookup.mutex);
    lookup.address = address;
    lookup.done = true;
    lookup.finished.notify_all();
}

}  // namespace

std::optional<Ipv4Address> NameResolver::ParseNumeric(const std::string& host) {
    in_addr addr{};
    if (inet_pton(AF_INET, host.c_str(), &addr) != 1) return std::nullopt;
    return Ipv4Address{ntohl(addr.s_addr)};
}

std::optional<Ipv4Address> NameResolver::ResolveIPv4(const std::string& host, int timeoutMilliseconds) {
    if (auto numeric = ParseNumeric(host)) return numeric;
    if (host.empty()) return std::nullopt;

    auto lookup = std::make_shared<Lookup>();
    try {
        std::thread([lookup, host] { Resolve(host, *lookup); }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;  // no thread to be had: as a failed lookup
    }
    std::unique_lock lock(lookup->mutex);
    lookup->finished.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds),
                              [&] { return lookup->done; });
    return lookup->address;  // none while still running: given up
}

}  // namespace engine
