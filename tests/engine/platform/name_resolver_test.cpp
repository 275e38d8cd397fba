// Names become IPv4 addresses within the deadline given, or none.
#include "engine/platform/name_resolver.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(NameResolver, NumbersStandNamesAreLookedUpAndNothingWaitsPastTheDeadline) {
    EXPECT_EQ(NameResolver::ResolveIPv4("10.1.2.3", 0)->hostOrder, 0x0A010203u) << "no lookup, no time";
    EXPECT_FALSE(NameResolver::ResolveIPv4("", 1000));
    const auto local = NameResolver::ResolveIPv4("localhost", 5000);  // from /etc/hosts
    ASSERT_TRUE(local);
    EXPECT_EQ(local->hostOrder, 0x7F000001u);

    // Given up before the answer comes: the lookups' threads finish on their own afterwards.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(NameResolver::ResolveIPv4("no-such-host.invalid", 0));
}

}  // namespace
