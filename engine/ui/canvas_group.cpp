/*
 * Numbers snapshots and clamps the group's alpha.
 */
#include "engine/ui/canvas_group.hpp"

#include <atomic>

#include "engine/core/math.hpp"

namespace engine {

uint64_t CanvasGroup::SnapshotId::Next() {
    static std::atomic<uint64_t> next{1};
    // Atomic post-increment: concurrent callers get different ids, starting from 1.
    return next++;
}

float CanvasGroup::groupAlpha() const {
    return Mathf::Clamp01(alpha);
}

}  // namespace engine
