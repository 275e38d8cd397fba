#include "engine/core/memory_policy.hpp"

namespace engine {

// The page's allocator has one heap and no settings to give.
void ApplyMemoryPolicy() {}

}  // namespace engine
