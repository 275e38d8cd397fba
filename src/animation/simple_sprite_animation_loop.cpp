/*
 * One index walks through whichever array currentFrames points to, and running off the end of the
 * intro switches that pointer to the loop.
 */
#include "src/animation/simple_sprite_animation_loop.hpp"

namespace game {

void SimpleSpriteAnimationLoop::Init() {
    currentTimer = 0;
    looping = false;
    currentFrames = &initialFrames;
    if (spriteRenderer && !initialFrames.empty()) spriteRenderer->sprite = initialFrames[0];
}

void SimpleSpriteAnimationLoop::UpdateAnimation(float deltaTime) {
    if (!currentFrames) return;
    currentTimer += deltaTime;
    if (currentTimer < frameTime) return;
    currentTimer = 0;
    ++currentFrameIndex;
    // Three intro frames give indices 0, 1, 2; reaching 3 switches to frame 0 of the loop, in the
    // same step and without a gap.
    if (currentFrameIndex >= static_cast<int>(currentFrames->size()) && !looping) {
        currentFrames = &framesLoop;
        looping = true;
        currentFrameIndex = 0;
    }
    // Wraps the loop.
    if (currentFrameIndex >= static_cast<int>(currentFrames->size())) currentFrameIndex = 0;
    Show();
}

// The timer is left running.
void SimpleSpriteAnimationLoop::GoToFrame(int /*dstFrame*/) {
    currentFrameIndex = 0;
    Show();
}

void SimpleSpriteAnimationLoop::Show() {
    if (spriteRenderer && currentFrames && currentFrameIndex < static_cast<int>(currentFrames->size()))
        spriteRenderer->sprite = (*currentFrames)[currentFrameIndex];
}

}  // namespace game
