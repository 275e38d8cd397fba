/*
 * Builds the one bar shared by the menus and the level, with the controls of both created together
 * in a 200-high strip. Some occupy the same place: restart and leaderboard at the right, the star
 * total and the level's stars in the middle. TopBarUI gets a reference to each of these, so that
 * it can show one and hide the other. A second builder adds developer buttons to a finished bar.
 */
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/services/game_assets.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/star_ui.hpp"
#include "src/ui/stars_progression.hpp"
#include "src/ui/top_bar_ui.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

namespace {
constexpr int SWITCH_CAPTION_SIZE = 38;  // reference pixels
}  // namespace

TopBarUI* BuildTopBar(engine::Scene& scene, GameAssets& assets, GameController* gc) {
    engine::GameObject* root = ui::CanvasRoot(scene, "TopBarUI", ScreenOrder::TOP_BAR);
    auto* bar = root->AddComponent<TopBarUI>();
    bar->graphicRayCaster.Reset(root->GetComponent<engine::GraphicRaycaster>());
    bar->playerProgression = &assets.playerProgression;
    bar->levelDatabase = assets.levelDatabase;
    bar->gameController.Reset(gc);

    // The strip takes touches, so a stroke never starts under the bar's buttons.
    ui::Picture(ui::Element(root, "TopBar", ui::TOP, {0, -100}, {1080, 200}), "ui_top_bar",
                engine::Color::white(), true);
    ui::Button(root, "BackButton", "ui_button_back", ui::TOP_LEFT, {100, -100}, {150, 150},
               [bar] { bar->BackButton(); });
    // Restart and the leaderboard button below share one 150-square place, so they must not be
    // active together. The effects switch likewise overlaps the play HUD's hint button.
    bar->btRestart.Reset(&ui::Button(root, "RestartLevelButton", "ui_button_restart", ui::TOP_RIGHT,
                                     {-100, -100}, {150, 150}, [bar] { bar->RestartLevelButton(); })
                              ->gameObject());
    bar->btPlayGames.Reset(&ui::Button(root, "OpenPlayGames", "ui_button_leaderboard", ui::TOP_RIGHT,
                                       {-100, -100}, {150, 150}, [bar] { bar->OpenPlayGames(); })
                                ->gameObject());

    // The menus' sound switches, each showing whether its sound is on, named under its button.
    bar->spriteSoundOn = engine::Sprite::TryLoad("ui_button_sound_on");
    bar->spriteSoundOff = engine::Sprite::TryLoad("ui_button_sound_off");
    bar->spriteMusicOn = engine::Sprite::TryLoad("ui_button_music_on");
    bar->spriteMusicOff = engine::Sprite::TryLoad("ui_button_music_off");
    struct Switch {
        const char* name;
        const char* caption;
        const char* sprite;
        float x;
        engine::Vector2 anchor;
        // Pointers to members let one loop body wire both switches: toggle is the method a press
        // calls, button the TopBarUI field that receives the built object.
        void (TopBarUI::*toggle)();
        engine::Ref<engine::GameObject> TopBarUI::*button;
    };
    for (const Switch& sw : {Switch{"ToggleMusic", "Music", "ui_button_music_on", 270, ui::TOP_LEFT,
                                    &TopBarUI::ToggleMusic, &TopBarUI::btToggleMusic},
                             Switch{"ToggleEffects", "Effects", "ui_button_sound_on", -270, ui::TOP_RIGHT,
                                    &TopBarUI::ToggleEffects, &TopBarUI::btToggleEffects}}) {
        // Copied out because a press comes after the loop has ended, when the list that sw refers
        // to is gone; the lambda must hold its own value.
        auto toggle = sw.toggle;
        // Centred 88 down, the button covers 28 to 148 of the strip; the caption, centred 26 below
        // the button's bottom edge, covers 151 to 197 and so stays within the 200.
        engine::GameObject& button =
            ui::Button(root, sw.name, sw.sprite, sw.anchor, {sw.x, -88}, {120, 120}, [bar, toggle] {
                (bar->*toggle)();
            })->gameObject();
        // Large enough to read in the smallest window (about 14 px at 388 x 691).
        engine::Text* caption =
            ui::Label(&button, std::string(sw.name) + "Caption", sw.caption, SWITCH_CAPTION_SIZE, ui::BOTTOM,
                      {0, -26}, {200, 46}, {0.25f, 0.12f, 0.2f, 1});
        caption->fontStyle = engine::FontStyle::Bold;
        (bar->*sw.button).Reset(&button);
    }

    engine::GameObject* total = ui::Element(root, "StarsProgression", ui::TOP, {0, -100}, {320, 112});
    ui::Picture(total, "ui_star_counter");
    auto* progression = total->AddComponent<StarsProgression>();
    engine::Text* count = ui::Label(total, "StarsProgressionText", "0 / 0", 48, ui::CENTER, {40, 0},
                                    {220, 100}, engine::Color::white());  // light on the dark pill
    count->fontStyle = engine::FontStyle::Bold;
    progression->lbStarsProgression.Reset(count);
    // No picture is put on the icon's element here, only its rectangle is passed on. It spans -148
    // to -68 from the middle, just left of the count's box, which begins at -70.
    progression->starIcon.Reset(ui::Element(total, "StarsProgressionIcon", ui::CENTER, {-108, 0}, {80, 80})
                                    ->GetComponent<engine::RectTransform>());
    bar->starsProgression.Reset(progression);

    engine::GameObject* stars = ui::Element(root, "LevelStars", ui::TOP, {0, -100}, {330, 110});
    // Offsets of -110, 0 and 110 set the 100-wide stars left to right with gaps of 10, and
    // starsLevelUI keeps that order.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* go = ui::Element(stars, "LevelStar" + std::to_string(i + 1), ui::CENTER,
                                             {(i - 1) * 110.0f, 0}, {100, 100});
        auto* star = go->AddComponent<StarUI>();
        star->spriteBlackStar = engine::Sprite::TryLoad("ui_star_small_empty");
        star->spriteFilledStar = engine::Sprite::TryLoad("ui_star_small_filled");
        star->spStar.Reset(ui::Picture(go, "ui_star_small_empty"));
        bar->starsLevelUI.emplace_back(star);
    }
    bar->starsLevelGroup.Reset(stars);
    return bar;
}

// Developer runs only. At the right edge below the bar and the row under it in play, clear of the
// bar's buttons and the grid.
void AddTopBarDeveloperEntries(TopBarUI* bar) {
    engine::GameObject* root = &bar->gameObject();
    // The two buttons cover 310 to 380 and 395 to 465 from the top, below the play HUD's 296. They
    // reach 133 in from the right edge, and the level tiles end 135 from it on the 1080-wide
    // layout, so there is no room to widen them.
    ui::Button(
        root, "GoToDebugScreen", "ui_button_wide_alt", ui::TOP_RIGHT, {-68, -345}, {130, 70},
        [bar] { bar->GoToDebugScreen(); }, "Debug");
    ui::Button(
        root, "OpenBalancingScreen", "ui_button_wide_alt", ui::TOP_RIGHT, {-68, -430}, {130, 70},
        [bar] { bar->OpenBalancingScreen(); }, "Tune");
}

}  // namespace game
