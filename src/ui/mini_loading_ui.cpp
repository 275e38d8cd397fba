/*
 * Restarts the pulse from normal size whenever the heart is enabled, then advances it and copies
 * its scale to the transform each frame.
 */
#include "src/ui/mini_loading_ui.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace game {

void MiniLoadingHeart::OnEnable() {
    pulse.Init(BEAT_TIME, engine::Vector3::one(), {BEAT_SCALE, BEAT_SCALE, 1});
    pulse.StartAnimation();
}

void MiniLoadingHeart::Update() {
    pulse.Update(engine::Time::unscaledDeltaTime());
    transform().localScale = pulse.GetCurrentScale();
}

}  // namespace game
