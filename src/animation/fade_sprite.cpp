/*
 * Blends a sprite's colour between two values. The PrepareToFade overloads end in Init, which
 * rewinds the timer and shows the start colour at once; UpdateFade then moves the colour until the
 * ratio passes 1.
 */
#include "src/animation/fade_sprite.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "src/animation/elapsed_ratio.hpp"

namespace game {

engine::SpriteRenderer* FadeSprite::Renderer() {
    // Looked up on first use and kept; a failed lookup is tried again on the next call.
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    return spriteRenderer.get();
}

void FadeSprite::PrepareToFade(engine::Color srcColor_, engine::Color dstColor_, float fadeTime_,
                               bool looped_) {
    srcColor = srcColor_;
    dstColor = dstColor_;
    fadeTime = fadeTime_;
    looped = looped_;
    Init();
}

void FadeSprite::PrepareToFade(float srcAlpha, float dstAlpha, float fadeTime_, bool looped_) {
    // White replaces any tint the sprite had.
    PrepareToFade(engine::Color(1, 1, 1, srcAlpha), engine::Color(1, 1, 1, dstAlpha), fadeTime_, looped_);
}

void FadeSprite::PrepareToFadeIn(float fadeTime_) {
    PrepareToFade(0.0f, 1.0f, fadeTime_, false);
}

void FadeSprite::PrepareToFadeOut(float fadeTime_) {
    PrepareToFade(1.0f, 0.0f, fadeTime_, false);
}

void FadeSprite::Init() {
    currentTimer = 0;
    t = 0;
    fading = true;
    if (engine::SpriteRenderer* r = Renderer()) r->color = srcColor;
}

void FadeSprite::UpdateFade(float deltaTime) {
    if (!fading) return;
    const float r = ElapsedRatio(currentTimer, fadeTime);
    currentTimer += deltaTime;
    t = r;
    if (engine::SpriteRenderer* sr = Renderer())
        sr->color = engine::Color::Lerp(srcColor, dstColor, engine::Mathf::Clamp01(r));
    // Strictly above 1: a 1 s fade in 0.5 s steps shows the end colour at ratio 1 and stops at
    // 1.5.
    if (t > 1) {
        if (looped) {
            currentTimer = 0;
            // The new start is the colour just shown, so the turn has no jump.
            std::swap(srcColor, dstColor);
        } else {
            fading = false;
        }
    }
}

}  // namespace game
