#pragma once
// The loading screen: a random backdrop with the batch's percentage, faded in before a batch
// starts and out when the scene brought in is ready. It outlives the loading scene (its object
// is persistent) and its own camera is on only while it shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"
#include "src/services/scene_flow.hpp"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class FadeUI;

class Screen_Loading : public engine::Component, public ILoadingScreen {
public:
    static constexpr float FADE_TIME = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show(std::function<void()> actionOnShow);
    void HideLoadingScreen(std::function<void()> actionOnFadeFinished) override;
    void FadeFinishedCallback();
    // On screen: fading in, shown, or fading out.
    bool IsShowing() const;
    void StartProgress() { active = true; }
    void StopProgress() { active = false; }
    // 0.376 reads "37%"; never below 0% nor above 100%.
    static std::string FormatPercentage(float progress);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<FadeUI> fade;
    engine::Ref<engine::Text> lbPercentage;
    // Sprite names; only the one picked is rasterised, when it is first shown (a full-screen
    // picture costs about a tenth of a second, and start-up waits for none of them).
    std::vector<std::string> backgroundImages;
    engine::Ref<engine::Image> spBackground;
    engine::Ref<engine::Camera> cam;
    bool active = false;
    std::function<void()> actionOnFadeFinished;

private:
    void SetCameraOn(bool on);
};

}  // namespace game
