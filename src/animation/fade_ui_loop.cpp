/*
 * Swaps two colours back and forth while looping; switching the loop off aims both at one last
 * fade.
 */
#include "src/animation/fade_ui_loop.hpp"

#include <utility>

#include "src/animation/elapsed_ratio.hpp"

namespace game {

void FadeUILoop::Init(float dstAlpha, float fadeTime_, engine::Graphic* graphic_) {
    fadeTime = fadeTime_;
    graphic = graphic_;
    srcColor = engine::Color::white();
    dstColor = engine::Color(1, 1, 1, dstAlpha);
}

void FadeUILoop::SetLoop(bool loop_) {
    loop = loop_;
    if (loop) return;
    // Read before dstColor is overwritten, since without a graphic the old dstColor is the
    // starting point.
    srcColor = graphic ? graphic->color : dstColor;
    dstColor = engine::Color(1, 1, 1, 0);
    fadeTime = FINAL_FADE_TIME;
    currentTimer = 0;
}

void FadeUILoop::UpdateFade(float deltaTime) {
    const float r = ElapsedRatio(currentTimer, fadeTime);
    currentTimer += deltaTime;
    if (engine::Graphic* g = graphic.get())
        g->color = engine::Color::Lerp(srcColor, dstColor, engine::Mathf::Clamp01(r));
    // Once the loop is off nothing rewinds, so later steps keep writing transparent white.
    if (r >= 1 && loop) {
        currentTimer = 0;
        std::swap(srcColor, dstColor);
    }
}

}  // namespace game
