/*
 * The owner's calls to UpdateAnimation move the frame index on, and Show copies that frame to the
 * image if both exist.
 */
#include "src/animation/simple_ui_animation.hpp"

#include "engine/core/random.hpp"

namespace game {

void SimpleUIAnimation::Init() {
    currentTimer = 0;
    currentFrameIndex = 0;
    // The picture chosen here appears only if Show runs while the index still holds; the first
    // frame advance already moves past it.
    if (randomStart && !frames.empty())
        currentFrameIndex = engine::Random::Range(0, static_cast<int>(frames.size()));
}

void SimpleUIAnimation::Restart() {
    currentTimer = 0;
    currentFrameIndex = 0;
    Show();
}

void SimpleUIAnimation::UpdateAnimation(float deltaTime) {
    currentTimer += deltaTime;
    if (currentTimer < frameTime) return;
    currentTimer = 0;
    currentFrameIndex = currentFrameIndex < static_cast<int>(frames.size()) - 1 ? currentFrameIndex + 1 : 0;
    Show();
}

void SimpleUIAnimation::Show() {
    if (image && currentFrameIndex >= 0 && currentFrameIndex < static_cast<int>(frames.size()))
        image->sprite = frames[currentFrameIndex];
}

}  // namespace game
