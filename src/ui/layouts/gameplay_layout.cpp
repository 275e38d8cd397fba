#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "src/level/game_controller.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/gameplay_ui.hpp"
#include "src/ui/hint_button.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/mini_loading_ui.hpp"
#include "src/ui/star_ui.hpp"
#include "src/ui/top_bar_ui.hpp"
#include "src/ui/ui_factory.hpp"
#include "src/ui/win_screen_ui.hpp"

namespace game {

namespace {

WinScreenUI* BuildWinScreen(engine::GameObject* parent, GameplayUI* screen) {
    engine::GameObject* root = ui::Fill(parent, "WinScreen");
    // Dims the level and keeps strokes off it while the win screen is up.
    ui::Picture(root, {}, {0.08f, 0.05f, 0.12f, 0.55f}, true);
    auto* win = root->AddComponent<WinScreenUI>();
    engine::GameObject* panel = ui::Element(root, "WinPanel", ui::CENTER, {0, -40}, {900, 1200});
    ui::Picture(panel, "ui_panel_win");
    engine::Text* done = ui::Label(panel, "LevelDone", "Level done!", 96, ui::TOP, {0, -190}, {800, 140},
                                   {0.25f, 0.12f, 0.2f, 1});
    done->fontStyle = engine::FontStyle::Bold;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = ui::Element(panel, "WinStar" + std::to_string(i + 1), ui::CENTER,
                                             {(i - 1) * 230.0f, i == 1 ? 150.0f : 110.0f}, {200, 200});
        auto* star = go->AddComponent<StarUI>();
        star->spriteBlackStar = engine::Sprite::TryLoad("ui_star_big_empty");
        star->spriteFilledStar = engine::Sprite::TryLoad("ui_star_big_filled");
        star->spStar.Reset(ui::Picture(go, "ui_star_big_empty"));
        win->starsUI.emplace_back(star);
    }
    ui::Button(panel, "Restart", "ui_button_restart", ui::BOTTOM, {-250, 230}, {170, 170},
               [screen] { screen->Restart(); });
    ui::Button(panel, "BackToLevelsSelection", "ui_button_levels", ui::BOTTOM, {0, 230}, {170, 170},
               [screen] { screen->BackToLevelsSelectionButton(); });
    ui::Button(panel, "Next", "ui_button_next", ui::BOTTOM, {250, 230}, {170, 170},
               [screen] { screen->Next(); });
    root->SetActive(false);
    return win;
}

}  // namespace

GameplayUI* BuildGameplayScreen(engine::Scene& scene, TopBarUI* topBar) {
    engine::GameObject* root = ui::CanvasRoot(scene, "GameplayUI", ScreenOrder::SCREEN);
    auto* screen = root->AddComponent<GameplayUI>();
    screen->graphicRayCaster.Reset(root->GetComponent<engine::GraphicRaycaster>());
    screen->topBarUI.Reset(topBar);
    // Under the win screen, which hides it anyway.
    engine::GameObject* holder = ui::Fill(root, "HintHolder");
    auto* hint = holder->AddComponent<HintButton>();
    CustomButton* hintButton = ui::Button(
        holder, "Hint", "ui_button_wide_alt", ui::TOP_LEFT, {150, -300}, {240, 110},
        [hint] { hint->Watch(); }, "\u25B6 Hint");
    hint->button.Reset(&hintButton->gameObject());
    hintButton->gameObject().SetActive(false);
    screen->winScreenUI.Reset(BuildWinScreen(root, screen));
    hint->winScreen.Reset(&screen->winScreenUI->gameObject());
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
    root->SetActive(false);
    return overlay;
}

}  // namespace game
