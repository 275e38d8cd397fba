/*
 * Drives the loading screen from camera on to camera off. Show switches the camera on, picks a
 * backdrop and starts a fade from 0 to 1; HideLoadingScreen starts the fade back, and
 * FadeFinishedCallback ends the cycle. The camera object's active flag doubles as the record of
 * being on screen. Update advances the fade every frame, while the active field gates only the
 * percentage label.
 */
#include "src/scenes/screen_loading.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "src/animation/fade_ui.hpp"
#include "src/common/singleton.hpp"
#include "src/scenes/scene_loader.hpp"

namespace game {

std::string Screen_Loading::FormatPercentage(float progress) {
    // Truncates instead of rounding, so 0.999 reads 99%. The limits are applied to the float,
    // before the cast, since converting a value outside int's range is undefined.
    const float percent = std::trunc(progress * 100);
    const int whole = percent <= 0 ? 0 : percent >= 100 ? 100 : static_cast<int>(percent);
    return std::to_string(whole) + "%";
}

void Screen_Loading::Awake() {
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void Screen_Loading::Start() {
    if (auto* loader = Singleton<SceneLoader>::instance()) loader->LoadingScreenLoaded(this);
    if (engine::CanvasGroup* group = canvasGroup.get()) group->blocksRaycasts = false;
}

void Screen_Loading::Update() {
    if (active)
        if (auto* loader = Singleton<SceneLoader>::instance())
            if (engine::Text* label = lbPercentage.get())
                label->text = FormatPercentage(loader->GetNormalizedPercentage());
    if (FadeUI* f = fade.get()) f->UpdateFade(engine::Time::deltaTime());
}

bool Screen_Loading::IsShowing() const {
    const engine::Camera* c = cam.get();
    return c && c->gameObject().activeSelf();
}

void Screen_Loading::SetCameraOn(bool on) {
    if (engine::Camera* c = cam.get()) c->gameObject().SetActive(on);
}

void Screen_Loading::Show(std::function<void()> actionOnShow) {
    SetCameraOn(true);
    if (engine::CanvasGroup* group = canvasGroup.get()) group->blocksRaycasts = true;
    if (!backgroundImages.empty())
        if (engine::Image* bg = spBackground.get())
            bg->sprite = engine::Sprite::TryLoad(
                backgroundImages[engine::Random::Range(0, static_cast<int>(backgroundImages.size()))]);
    if (FadeUI* f = fade.get()) f->PrepareToFade(0, 1, FADE_TIME, false, std::move(actionOnShow));
}

void Screen_Loading::HideLoadingScreen(std::function<void()> onFadeFinished) {
    actionOnFadeFinished = std::move(onFadeFinished);
    // Input is released as the fade-out starts, not when it ends.
    if (engine::CanvasGroup* group = canvasGroup.get()) group->blocksRaycasts = false;
    if (FadeUI* f = fade.get()) f->PrepareToFade(1, 0, FADE_TIME, false, [this] { FadeFinishedCallback(); });
}

void Screen_Loading::FadeFinishedCallback() {
    // The callback runs with the camera still on, so IsShowing turns false only after it returns.
    if (actionOnFadeFinished) actionOnFadeFinished();
    SetCameraOn(false);
}

}  // namespace game
