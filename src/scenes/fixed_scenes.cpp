#include "src/scenes/fixed_scenes.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "src/animation/fade_ui.hpp"
#include "src/animation/fx_rotation.hpp"
#include "src/common/persistent.hpp"
#include "src/scenes/game_services.hpp"
#include "src/scenes/scene_loader.hpp"
#include "src/scenes/screen_loading.hpp"
#include "src/scenes/splash_screen.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

namespace {

constexpr int LOADING_SORTING_ORDER = 1000;  // above every screen and overlay
// Names handed to Screen_Loading as its backdrops; the backdrop image itself is created without a
// picture.
constexpr const char* LOADING_BACKGROUNDS[] = {"background", "background_dusk", "background_night",
                                               "background_city"};

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
    auto* loader = scene.CreateGameObject("SceneLoader");
    loader->AddComponent<Persistent>();  // it keeps polling while the first batch unloads this scene
    loader->AddComponent<SceneLoader>();
    scene.CreateGameObject("SplashScreen")->AddComponent<SplashScreen>();
    // The option leaves the data manager's object inactive for now, so its blocking start-up does
    // not delay the first picture of the splash.
    CreateGameServices(scene, {.afterFirstFrame = true});

    auto* cam = scene.CreateGameObject("SplashCamera")->AddComponent<engine::Camera>();
    cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    engine::GameObject* canvas = ui::CanvasRoot(scene, "Splash", 0);
    ui::Picture(ui::Element(canvas, "SplashLogo", ui::CENTER, {0, 120}, {1000, 620}), "ui_logo");
}

// Creates no objects, like the bridge scene below: to the loader's batches both matter only by
// being loaded while other scenes come and go.
void BuildZeroStartScene(engine::Scene&) {}

void BuildBridgeScene(engine::Scene&) {}

void BuildLoadingScene(engine::Scene& scene) {
    auto* root = scene.CreateGameObject("LoadingScreen");
    auto* loading = root->AddComponent<Screen_Loading>();

    // The canvas lives under the camera's object, so switching the camera off hides it too.
    auto* camObject = scene.CreateGameObject("LoadingCamera", &root->transform());
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->clearFlags = engine::Camera::ClearFlags::Nothing;
    cam->cullingMask = 0;
    cam->depth = 100;
    camObject->SetActive(false);
    loading->cam.Reset(cam);

    engine::GameObject* canvas = ui::CanvasRoot(scene, "Screen_Loading", LOADING_SORTING_ORDER, camObject);
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->fadeAsOnePicture = true;  // no logo of one scene seen through the panel of the other
    group->fadeFromSnapshot = true;  // its backdrop covers the scene: one mix per fade frame
    auto* fade = canvas->AddComponent<FadeUI>();
    fade->canvasGroup.Reset(group);
    loading->canvasGroup.Reset(group);
    loading->fade.Reset(fade);
    // The backdrop takes every touch while the group blocks them.
    loading->spBackground.Reset(ui::Picture(canvas, {}, engine::Color::white(), true));
    for (const char* name : LOADING_BACKGROUNDS) loading->backgroundImages.push_back(name);

    ui::Picture(ui::Element(canvas, "LoadingLogo", ui::CENTER, {0, 120}, {1000, 620}), "ui_logo");
    engine::GameObject* spinner = ui::Element(canvas, "LoadingSpinner", ui::CENTER, {0, -330}, {160, 160});
    ui::Picture(spinner, "ui_spinner");
    spinner->AddComponent<FX_Rotation>()->speed = -240;
    engine::Text* label = ui::Label(canvas, "LoadingPercentage", "0%", 72, ui::CENTER, {0, -500}, {400, 110},
                                    {0.25f, 0.12f, 0.2f, 1});
    label->fontStyle = engine::FontStyle::Bold;
    loading->lbPercentage.Reset(label);
}

}  // namespace game
