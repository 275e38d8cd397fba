#pragma once
// Fades a canvas group's alpha (the loading screen, screens and sections appearing). Its owner
// advances it with UpdateFade(deltaTime) once per frame; nothing moves by itself.
//
// A prepared fade shows srcAlpha on its first step and dstAlpha on the step whose elapsed time
// reaches fadeTime; it ends (or, looped, turns round) on the step after that. Preparing a fade
// whose dstAlpha equals the group's present alpha leaves `fading` as it was: an idle fader stays
// idle and never calls the new action, a running one goes on with the new values and calls the
// new action when it ends. A new fade replaces the action of one still running, which is then
// never called. Without a canvas group set, the one on the same object is used.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace game {

class FadeUI : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float srcAlpha = 0;
    float dstAlpha = 1;
    float fadeTime = 0;      // seconds
    float currentTimer = 0;  // seconds
    float t = 0;             // the last step's ratio
    bool fading = false;
    bool looped = false;  // ping-pongs between the two alphas for ever
    std::function<void()> actionOnFinish;

    void PrepareToFade(float srcAlpha, float dstAlpha, float fadeTime, bool looped,
                       std::function<void()> actionOnFinish);
    void PrepareToFadeIn(float fadeTime, bool looped, std::function<void()> actionOnFinish);
    void PrepareToFadeOut(float fadeTime, bool looped, std::function<void()> actionOnFinish);
    void HideFromCurrentState(float fadeTime);
    void UpdateFade(float deltaTime);
    // Ends at dstAlpha now and calls the action.
    void FinishInmediate();
    bool IsRunning() const { return fading; }

private:
    void Init();
    engine::CanvasGroup* Group();
    float CurrentAlpha();
    void SetAlpha(float alpha);
};

}  // namespace game
