/*
 * Init and Restart set the starting frame, then UpdateAnimation gathers time and moves on at most
 * one frame per call, with Show putting the picture on the renderer.
 */
#include "src/animation/simple_sprite_animation.hpp"

#include "engine/core/random.hpp"

namespace game {

void SimpleSpriteAnimation::Init() {
    currentTimer = 0;
    currentFrameIndex = 0;
    if (randomStart && !frames.empty())
        currentFrameIndex = engine::Random::Range(0, static_cast<int>(frames.size()));
}

void SimpleSpriteAnimation::Restart() {
    currentTimer = 0;
    currentFrameIndex = 0;
    Show();
}

void SimpleSpriteAnimation::UpdateAnimation(float deltaTime) {
    currentTimer += deltaTime;
    if (currentTimer < frameTime) return;
    currentTimer = 0;
    // The cast keeps the subtraction signed: with no frames the limit is -1, the index stays 0 and
    // Show does nothing.
    currentFrameIndex = currentFrameIndex < static_cast<int>(frames.size()) - 1 ? currentFrameIndex + 1 : 0;
    Show();
}

void SimpleSpriteAnimation::GoToFrame(int /*dstFrame*/) {
    currentFrameIndex = 0;
    Show();
}

void SimpleSpriteAnimation::Show() {
    if (spriteRenderer && currentFrameIndex >= 0 && currentFrameIndex < static_cast<int>(frames.size()))
        spriteRenderer->sprite = frames[currentFrameIndex];
}

}  // namespace game
