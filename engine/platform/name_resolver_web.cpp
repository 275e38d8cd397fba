// The web looks no name up: a page cannot, and the game needs no answer (internet time then
// takes its failure path at once). Numeric addresses still read as they stand.
#include <arpa/inet.h>

#include "engine/platform/name_resolver.hpp"

namespace engine {

std::optional<Ipv4Address> NameResolver::ParseNumeric(const std::string& host) {
    in_addr parsed{};
    if (inet_pton(AF_INET, host.c_str(), &parsed) != 1) return std::nullopt;
    return Ipv4Address{ntohl(parsed.s_addr)};
}

std::optional<Ipv4Address> NameResolver::ResolveIPv4(const std::string& host, int) {
    return ParseNumeric(host);
}

}  // namespace engine
