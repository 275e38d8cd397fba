/*
 * Turns a host name into an IPv4 address within a time limit, using glibc's getaddrinfo_a. A
 * numeric address is answered at once, without a lookup. Otherwise the request lives in a heap
 * block shared by the caller and a completion notice on another thread; the last to let go frees
 * it, so the caller can leave at the deadline while the lookup is still using the block.
 */
#include "engine/platform/name_resolver.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>

namespace engine {

namespace {

// A lookup the resolver's helper thread may still be working on when the caller gives up. Two
// owners: the caller, and the completion notice, which glibc sends only for a lookup that ran.
struct Lookup {
    std::string host;
    addrinfo hints{};
    gaicb request{};
    std::atomic<int> owners{2};
};

// fetch_sub returns the count before subtracting: the first release sees 2 and leaves the block
// alone, the second sees 1 and frees it with its address list. Copy anything needed from ar_result
// before calling this.
void Release(Lookup* lookup) {
    if (lookup->owners.fetch_sub(1) != 1) return;
    if (lookup->request.ar_result) freeaddrinfo(lookup->request.ar_result);
    delete lookup;
}

void OnLookupDone(sigval value) {
    Release(static_cast<Lookup*>(value.sival_ptr));
}

std::optional<Ipv4Address> FirstIPv4(const addrinfo* list) {
    for (const addrinfo* a = list; a; a = a->ai_next) {
        if (a->ai_family != AF_INET || !a->ai_addr) continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        return Ipv4Address{ntohl(in->sin_addr.s_addr)};
    }
    return std::nullopt;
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

    auto* lookup = new Lookup;
    lookup->host = host;
    lookup->hints.ai_family = AF_INET;
    lookup->hints.ai_socktype = SOCK_DGRAM;
    // The request only points at the name and hints, so both must live in the block: the caller's
    // string may be gone while the lookup still reads it.
    lookup->request.ar_name = lookup->host.c_str();
    lookup->request.ar_request = &lookup->hints;
    sigevent notice{};
    notice.sigev_notify = SIGEV_THREAD;
    notice.sigev_notify_function = OnLookupDone;
    notice.sigev_value.sival_ptr = lookup;
    gaicb* list[1] = {&lookup->request};
    if (getaddrinfo_a(GAI_NOWAIT, list, 1, &notice) != 0) {
        delete lookup;  // never queued: no notice will come
        return std::nullopt;
    }

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    int status = gai_error(&lookup->request);
    while (status == EAI_INPROGRESS) {
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                      static_cast<long>(left.count() % 1'000'000'000)};
        // This can return early, for instance on a signal, so the loop asks for the status again
        // and recomputes the time left from the fixed deadline. With 1500 ms left, wait is 1 s
        // plus 500,000,000 ns.
        gai_suspend(list, 1, &wait);
        status = gai_error(&lookup->request);
    }

    std::optional<Ipv4Address> result;
    if (status == 0) {
        result = FirstIPv4(lookup->request.ar_result);
    } else if (status == EAI_INPROGRESS && gai_cancel(&lookup->request) == EAI_CANCELED) {
        Release(lookup);  // removed before it ran: the notice will never come
    }
    Release(lookup);
    return result;
}

}  // namespace engine
