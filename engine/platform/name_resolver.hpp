#pragma once
// Host names to IPv4 addresses within a deadline. glibc's resolver can block some ten seconds per
// name when no DNS server answers, so a lookup runs on a thread of its own and is given up at the
// deadline (the thread ends when the resolver does, and nobody waits for it); numeric addresses
// are taken as they stand, without a lookup. Not getaddrinfo_a: its helper threads are made inside
// glibc, where ThreadSanitizer cannot follow them.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct Ipv4Address {
    uint32_t hostOrder = 0;  // 127.0.0.1 is 0x7F000001
};

class NameResolver {
public:
    // The first IPv4 address of `host`, or none when the lookup fails or outlives the time-out.
    static std::optional<Ipv4Address> ResolveIPv4(const std::string& host, int timeoutMilliseconds);
    // Dotted-quad text ("127.0.0.1"), else none.
    static std::optional<Ipv4Address> ParseNumeric(const std::string& host);
};

}  // namespace engine
