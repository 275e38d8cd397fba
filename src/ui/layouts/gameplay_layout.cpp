/*
 * Builds the gameplay canvas with its win and end screens, the separate canvas for the flying
 * stars, and the waiting overlay. BuildGameplayScreen creates the GameplayUI component first,
 * because the screen builders take it for their buttons and pictures, then stores the views they
 * return. The top bar is optional and supplies the progression, the level database and the place
 * the stars fly to. The win screen, end screen, star panel and overlay are left inactive, to be
 * switched on when needed.
 */
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/ui/animated_star_ui.hpp"
#include "src/ui/canvas_group_graphic.hpp"
#include "src/ui/coins_reward_animation.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/end_screen_ui.hpp"
#include "src/ui/gameplay_ui.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/mini_loading_ui.hpp"
#include "src/ui/single_coin_reward.hpp"
#include "src/ui/stars_progression.hpp"
#include "src/ui/top_bar_ui.hpp"
#include "src/ui/ui_factory.hpp"
#include "src/ui/win_screen_ui.hpp"
#include "src/ui/win_stars_burst.hpp"

namespace game {

namespace {

constexpr engine::Color INK{0.25f, 0.12f, 0.2f, 1};
// RandomBurst clamps to the pool size, so a reward above this number would still fly just 3 stars.
// Raise it together with the star loop in BuildWinScreen if a level can ever give more.
constexpr int BURST_POOL = 3;  // the most stars a level gives

// A part of the win screen that pops in (scale and alpha) when its animator is told to.
engine::Animator* Section(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                          engine::Vector2 offset, engine::Vector2 size) {
    engine::GameObject* go = ui::Element(parent, name, anchor, offset, size);
    // The group covers everything parented to this section, so labels, stars and buttons placed
    // under it fade as one.
    go->AddComponent<CanvasGroupGraphic>()->group.Reset(go->AddComponent<engine::CanvasGroup>());
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load("win_section"));
    return animator;
}

// The stars of the win screen flying to the top bar's total: a full-screen panel of its own above
// the bar, so the stars pass over it.
WinStarsBurst* BuildStarsBurst(engine::Scene& scene, WinScreenUI* win, engine::RectTransform* from,
                               TopBarUI* topBar) {
    // The effect works in the panel's local space, while `from` and `to` are rects in other
    // canvases. That is why the panel has its own centre and total markers, and the two outside
    // rects go to WinStarsBurst.
    engine::GameObject* root = ui::CanvasRoot(scene, "StarsBurst", ScreenOrder::REWARD);
    auto* burst = root->AddComponent<WinStarsBurst>();
    engine::GameObject* panel = ui::Fill(root, "StarsBurstPanel");
    auto* effect = panel->AddComponent<CoinsRewardAnimation>();
    effect->center = ui::Element(panel, "StarsBurstCenter", ui::CENTER, {}, {0, 0});
    effect->dst = ui::Element(panel, "StarsBurstTotal", ui::CENTER, {}, {0, 0});
    for (int i = 0; i < BURST_POOL; ++i) {
        engine::GameObject* go = ui::Element(panel, "StarsBurstStar", ui::CENTER, {}, {110, 110});
        ui::Picture(go, "ui_star_small_filled");
        effect->coins.emplace_back(go->AddComponent<SingleCoinReward>());
        // Pool stars wait inactive; RandomBurst switches on the ones it uses and CoinFinished
        // switches them off again.
        go->SetActive(false);
    }
    // Multiplied by the factor limits, 0.35 s spans 0.28 to 0.42 s, so the 0.45 s timer below ends
    // just after the slowest star has sprung out. The 0.6 s flight keeps the run alive past that
    // point, which matters because the timer is ticked only during a run. Change these values
    // together.
    effect->timeToDeploy = 0.35f;
    effect->deployFactorLimits = {0.8f, 1.2f};
    effect->timeToReachDst = 0.6f;
    effect->initialRotationLimits = {-20, 20};
    effect->dstRotationLimits = {-160, 160};
    effect->dstScale = 0.7f;
    // The count starts as the stars set off, and ends as the last one lands.
    effect->timerToStartCounter = RealTimeTimer(0.45f, TimeUnit::SECONDS, false, nullptr);
    // Only the panel is switched off; the root that carries WinStarsBurst stays active.
    panel->SetActive(false);

    burst->effect.Reset(effect);
    burst->from.Reset(from);
    // Aims at the star icon when the bar has one, otherwise at the whole progression element.
    // Without a top bar or its progression, `to` stays empty.
    if (StarsProgression* total = topBar ? topBar->starsProgression.get() : nullptr)
        burst->to.Reset(total->starIcon ? total->starIcon.get()
                                        : total->GetComponent<engine::RectTransform>());
    win->starsBurst.Reset(burst);
    return burst;
}

WinScreenUI* BuildWinScreen(engine::GameObject* parent, GameplayUI* screen, TopBarUI* topBar) {
    engine::GameObject* root = ui::Fill(parent, "WinScreen");
    // Dims the level, keeps strokes off it, and takes the tap that skips the sequence.
    ui::Picture(root, {}, {0.08f, 0.05f, 0.12f, 0.55f}, true);
    auto* win = root->AddComponent<WinScreenUI>();
    engine::GameObject* panel = ui::Element(root, "WinPanel", ui::CENTER, {0, -40}, {900, 1200});
    ui::PictureLater(panel, "ui_panel_win", screen->PicturesLater());

    // Each section's content is parented to the animator's own object, so it pops in with that
    // section. Anything added straight to the panel would be there from the start.
    win->acLbDoneSection.Reset(Section(panel, "LbDoneSection", ui::TOP, {0, -190}, {800, 140}));
    engine::Text* done = ui::Label(&win->acLbDoneSection->gameObject(), "LevelDone", "Level done!", 96,
                                   ui::CENTER, {0, 0}, {800, 140}, INK);
    done->fontStyle = engine::FontStyle::Bold;

    win->acStarsSection.Reset(Section(panel, "StarsSection", ui::CENTER, {0, 130}, {700, 280}));
    // Loaded once and shared by the three star animators.
    auto starController = engine::AnimatorController::Load("star_ui");
    for (int i = 0; i < 3; ++i) {
        // The offsets make a shallow arc: star 0 at (-230, -20), star 1 at (0, 20), star 2 at
        // (230, -20). They are stored in animatedUIStars in this order, left to right.
        engine::GameObject* go =
            ui::Element(&win->acStarsSection->gameObject(), "WinStar" + std::to_string(i + 1), ui::CENTER,
                        {(i - 1) * 230.0f, i == 1 ? 20.0f : -20.0f}, {200, 200});
        ui::Picture(go, "ui_star_big_empty");
        auto* star = go->AddComponent<AnimatedStarUI>();
        star->animator.Reset(go->AddComponent<engine::Animator>());
        star->animator->SetController(starController);
        win->animatedUIStars.emplace_back(star);
    }

    win->acBtNextSection.Reset(Section(panel, "BtNextSection", ui::BOTTOM, {0, 230}, {800, 200}));
    engine::GameObject* buttons = &win->acBtNextSection->gameObject();
    // The handlers capture `screen` as a bare pointer, so these buttons must not outlive it; they
    // sit under its canvas root.
    ui::Button(buttons, "Restart", "ui_button_restart", ui::CENTER, {-250, 0}, {170, 170},
               [screen] { screen->Restart(); });
    ui::Button(buttons, "BackToLevelsSelection", "ui_button_levels", ui::CENTER, {0, 0}, {170, 170},
               [screen] { screen->BackToLevelsSelectionButton(); });
    ui::Button(buttons, "Next", "ui_button_next", ui::CENTER, {250, 0}, {170, 170},
               [screen] { screen->Next(); });

    // Has to follow the stars section, whose rect is where the burst starts. It takes the scene
    // rather than a parent because the burst is a canvas root of its own.
    BuildStarsBurst(parent->scene(), win,
                    win->acStarsSection->gameObject().GetComponent<engine::RectTransform>(), topBar);
    root->SetActive(false);
    return win;
}

EndScreenUI* BuildEndScreen(engine::GameObject* parent, GameplayUI* screen) {
    engine::GameObject* root = ui::Fill(parent, "EndScreen");
    ui::Picture(root, {}, {0.08f, 0.05f, 0.12f, 0.65f}, true);
    auto* end = root->AddComponent<EndScreenUI>();
    engine::GameObject* panel = ui::Element(root, "EndPanel", ui::CENTER, {0, -40}, {900, 1200});
    ui::PictureLater(panel, "ui_panel_win", screen->PicturesLater());
    engine::Text* title =
        ui::Label(panel, "EndTitle", "All levels done!", 84, ui::TOP, {0, -190}, {820, 140}, INK);
    title->fontStyle = engine::FontStyle::Bold;
    ui::Label(panel, "EndStarsCaption", "Stars collected", 56, ui::CENTER, {0, 170}, {800, 80}, INK);
    ui::Picture(ui::Element(panel, "EndStar", ui::CENTER, {-190, 40}, {150, 150}), "ui_star_big_filled");
    // The text is a placeholder. This is the one label the end screen keeps a reference to,
    // through lbTotalStars; the others are fixed.
    engine::Text* total =
        ui::Label(panel, "EndStarsTotal", "0 / 0", 96, ui::CENTER, {80, 40}, {420, 140}, INK);
    total->fontStyle = engine::FontStyle::Bold;
    end->lbTotalStars.Reset(total);
    ui::Label(panel, "EndThanks", "Thank you for playing", 48, ui::CENTER, {0, -120}, {800, 80}, INK);
    ui::Button(panel, "BackToLevelsSelection", "ui_button_levels", ui::BOTTOM, {0, 230}, {170, 170},
               [screen] { screen->BackToLevelsSelectionButton(); });
    root->SetActive(false);
    return end;
}

}  // namespace

GameplayUI* BuildGameplayScreen(engine::Scene& scene, TopBarUI* topBar) {
    engine::GameObject* root = ui::CanvasRoot(scene, "GameplayUI", ScreenOrder::SCREEN);
    auto* screen = root->AddComponent<GameplayUI>();
    screen->graphicRayCaster.Reset(root->GetComponent<engine::GraphicRaycaster>());
    screen->topBarUI.Reset(topBar);
    // The pointers are copied once, so the top bar must already have its progression and database
    // when this runs. Without a bar both stay null and GameplayUI reports totals of 0.
    if (topBar) {
        screen->playerProgression = topBar->playerProgression;
        screen->levelDatabase = topBar->levelDatabase;
    }
    screen->winScreenUI.Reset(BuildWinScreen(root, screen, topBar));
    screen->endScreenUI.Reset(BuildEndScreen(root, screen));
    // Comes last, when the screen already holds its top bar, win screen and end screen.
    BuildPlayHud(scene, screen, topBar);
    return screen;
}

MiniLoadingUI* BuildMiniLoading(engine::Scene& scene) {
    engine::GameObject* root = ui::CanvasRoot(scene, "MiniLoadingUI", ScreenOrder::MINI_LOADING);
    auto* overlay = root->AddComponent<MiniLoadingUI>();
    overlay->graphicRayCaster.Reset(root->GetComponent<engine::GraphicRaycaster>());
    // Takes every touch while a service is being waited for.
    ui::Picture(root, {}, {0.05f, 0.03f, 0.08f, 0.45f}, true);
    engine::GameObject* heart = ui::Element(root, "MiniLoadingHeart", ui::CENTER, {0, 0}, {220, 200});
    ui::Picture(heart, "heart_good_idle_01");
    heart->AddComponent<MiniLoadingHeart>();
    // Switched off once the overlay is complete, so it doesn't block touches from the moment it is
    // built.
    root->SetActive(false);
    return overlay;
}

}  // namespace game
