#pragma once
// The interpolation parameter every effect uses: the time elapsed before this frame's advance over
// the duration, so an effect shows its start value on its first step and its end value on the step
// that ends it. A duration of zero or less reads as already past the end (not 0/0), so such an
// effect jumps to its end value and finishes on its first step.
//
// - Effects are advanced by their owners with a delta time (only `FX_Rotation` spins itself in
//   `Update`): `FadeUI` over a `CanvasGroup`, `FadeSprite` over a `SpriteRenderer`, `FadeUILoop` on a
//   UI graphic, `FX_AnimatedCounter`, `FX_Scale`. They share one rule (`ElapsedRatio`): the ratio is
//   the time elapsed before this step's advance over the duration, so a fade shows its start value
//   on its first step and its end value on the step that reaches the duration, and a `FadeUI` or
//   counter ends on the step after (ratio strictly above 1). A duration of 0 jumps to the end on the
//   first step instead of dividing by zero. `FadeUI` prepared towards the alpha its group already
//   has keeps its running flag: an idle fader stays idle and never calls the new action.
#include <limits>

namespace game {

inline float ElapsedRatio(float elapsed, float duration) {
    return duration > 0 ? elapsed / duration : std::numeric_limits<float>::infinity();
}

}  // namespace game
