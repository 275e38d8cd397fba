#pragma once
// The interpolation parameter every effect uses: the time elapsed before this frame's advance over
// the duration, so an effect shows its start value on its first step and its end value on the step
// that ends it. A duration of zero or less reads as already past the end (not 0/0), so such an
// effect jumps to its end value and finishes on its first step.
#include <limits>

namespace game {

inline float ElapsedRatio(float elapsed, float duration) {
    return duration > 0 ? elapsed / duration : std::numeric_limits<float>::infinity();
}

}  // namespace game
