/*
 * A no-op, so callers can report writes on either platform.
 */
#include "engine/platform/storage_sync.hpp"

namespace engine {

void StorageSync::Written(const std::string&) {}

}  // namespace engine
