/*
 * Moves a canvas group's alpha between two values. The prepare methods store the fade and rewind
 * it, UpdateFade plays it, and `fading` gates the steps. The end action runs when a fade that is
 * not looped ends or is finished early.
 */
#include "src/animation/fade_ui.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "src/animation/elapsed_ratio.hpp"

namespace game {

engine::CanvasGroup* FadeUI::Group() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    return canvasGroup.get();
}

float FadeUI::CurrentAlpha() {
    engine::CanvasGroup* g = Group();
    return g ? g->alpha : srcAlpha;
}

void FadeUI::SetAlpha(float alpha) {
    if (engine::CanvasGroup* g = Group()) g->alpha = alpha;
}

void FadeUI::PrepareToFade(float srcAlpha_, float dstAlpha_, float fadeTime_, bool looped_,
                           std::function<void()> actionOnFinish_) {
    srcAlpha = srcAlpha_;
    dstAlpha = dstAlpha_;
    fadeTime = fadeTime_;
    looped = looped_;
    actionOnFinish = std::move(actionOnFinish_);
    // Must precede Init, which compares the group's alpha with dstAlpha: a fade from 0 to 1 on a
    // group already at 1 would otherwise not start.
    SetAlpha(srcAlpha);
    Init();
}

void FadeUI::PrepareToFadeIn(float fadeTime_, bool looped_, std::function<void()> actionOnFinish_) {
    // Starts from the present alpha, so a fade interrupted at 0.4 goes on from 0.4, still taking
    // the full fadeTime.
    PrepareToFade(CurrentAlpha(), 1, fadeTime_, looped_, std::move(actionOnFinish_));
}

void FadeUI::PrepareToFadeOut(float fadeTime_, bool looped_, std::function<void()> actionOnFinish_) {
    PrepareToFade(CurrentAlpha(), 0, fadeTime_, looped_, std::move(actionOnFinish_));
}

void FadeUI::HideFromCurrentState(float fadeTime_) {
    PrepareToFade(CurrentAlpha(), 0, fadeTime_, false, nullptr);
}

void FadeUI::Init() {
    currentTimer = 0;
    t = 0;
    if (dstAlpha != CurrentAlpha()) fading = true;
}

void FadeUI::UpdateFade(float deltaTime) {
    if (!fading) return;
    const float r = ElapsedRatio(currentTimer, fadeTime);
    currentTimer += deltaTime;
    t = r;
    SetAlpha(engine::Mathf::Lerp(srcAlpha, dstAlpha, r));
    if (t > 1) {
        if (looped) {
            // The time beyond fadeTime is dropped, so each half-cycle starts at ratio 0.
            currentTimer = 0;
            std::swap(srcAlpha, dstAlpha);
        } else {
            // Cleared before the action, or a fade prepared inside it would be switched off again.
            fading = false;
            // A copy: the action may prepare the next fade, replacing the stored one.
            if (auto action = actionOnFinish) action();
        }
    }
}

void FadeUI::FinishInmediate() {
    // There is no check for a running fade: an idle fader also jumps to dstAlpha and calls its
    // action.
    fading = false;
    SetAlpha(dstAlpha);
    if (auto action = actionOnFinish) action();
}

}  // namespace game
