/*
 * Lays out the level grid screen: a backdrop, six tiles and two page buttons, created once. The
 * tiles are not tied to a level: LevelsGrid reuses them for each page, giving tile i the level
 * minLevel + i, so they must be stored in index order. Their references back to the grid are set
 * in LevelsGrid::Init, reached through LevelsSelectionScreen::Init, so that has to run before a
 * tile is used.
 */
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/services/game_assets.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/levels_grid.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/square_level_ui.hpp"
#include "src/ui/star_ui.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

namespace {

// With 380 x 420 tiles, columns at -215 and 215 leave a gap of 50 and rows 450 apart leave 30, so
// a larger tile needs larger steps.
constexpr engine::Vector2 SQUARE_SIZE{380, 420};
constexpr float COLUMN_X = 215;     // from the centre
constexpr float FIRST_ROW_Y = 450;  // from the centre; rows go down by ROW_STEP
constexpr float ROW_STEP = 450;
// The thumbnail, 220 high, runs from 108 down to -112, exactly where the stars begin (76 high,
// centred at -150), so these values must change together.
constexpr float THUMB_Y = -2;  // from the square's centre: just above the stars

StarUI* AddStar(engine::GameObject* parent, const std::string& name, engine::Vector2 offset, float side,
                const char* empty, const char* filled) {
    engine::GameObject* go = ui::Element(parent, name, ui::CENTER, offset, {side, side});
    auto* star = go->AddComponent<StarUI>();
    star->spriteBlackStar = engine::Sprite::TryLoad(empty);
    star->spriteFilledStar = engine::Sprite::TryLoad(filled);
    star->spStar.Reset(ui::Picture(go, empty));
    return star;
}

// The index runs left to right, then down: index 3 gives column 1 and row 1, so its tile sits at
// {215, 0}.
SquareLevelUI* BuildSquare(engine::GameObject* grid, int index) {
    const int column = index % 2, row = index / 2;
    const engine::Vector2 at{column == 0 ? -COLUMN_X : COLUMN_X, FIRST_ROW_Y - row * ROW_STEP};
    // Named after its level when the page is shown.
    engine::GameObject* go =
        ui::Element(grid, "Level " + std::to_string(index + 1), ui::CENTER, at, SQUARE_SIZE);
    // The one picture of the square that is made to take presses; the thumbnail, stars and lock
    // over it are not, so they leave presses to the tile.
    ui::Picture(go, "ui_level_tile_unlocked", engine::Color::white(), true);
    auto* square = go->AddComponent<SquareLevelUI>();

    // The tile's light face begins 22/256 of its height below the top: the number sits whole in
    // the band between that edge and the thumbnail.
    engine::GameObject* thumb = ui::Element(go, "Thumbnail", ui::CENTER, {0, THUMB_Y}, {320, 220});
    square->spLevelThumbnail.Reset(ui::Picture(thumb, {}));
    // The tile's top is 210 above its centre and 22/256 of 420 is about 36, so the band runs from
    // 174 down to 108; the number takes 168 to 112.
    engine::Text* number = ui::Label(go, "Number", std::to_string(index + 1), 42, ui::TOP, {0, -70},
                                     {200, 56}, {0.25f, 0.12f, 0.2f, 1});
    number->fontStyle = engine::FontStyle::Bold;
    square->lbLevelNumber.Reset(number);
    for (int s = 0; s < 3; ++s)
        square->starsUI.emplace_back(AddStar(go, "Star" + std::to_string(s + 1), {(s - 1) * 90.0f, -150}, 76,
                                             "ui_star_small_empty", "ui_star_small_filled"));
    // Created after the thumbnail, with its exact place and size, so the dark veil covers it. The
    // padlock is a child, so switching the lock object switches both.
    engine::GameObject* lock = ui::Element(go, "Lock", ui::CENTER, {0, THUMB_Y}, {320, 220});
    ui::Picture(lock, {}, {0.1f, 0.08f, 0.15f, 0.55f});
    ui::Picture(ui::Element(lock, "Padlock", ui::CENTER, {0, 0}, {150, 150}), "ui_padlock");
    square->lockObject.Reset(lock);
    engine::GameObject* marker = ui::Element(go, "YouAreHere", ui::TOP_RIGHT, {-40, -30}, {150, 150});
    ui::Picture(marker, "ui_you_are_here");
    square->youAreHere.Reset(marker);
    return square;
}

}  // namespace

LevelsSelectionScreen* BuildLevelsSelectionScreen(engine::Scene& scene, GameAssets& assets,
                                                  GameController* gc) {
    engine::GameObject* root = ui::CanvasRoot(scene, "LevelsSelectionScreen", ScreenOrder::SCREEN);
    auto* screen = root->AddComponent<LevelsSelectionScreen>();
    screen->graphicRayCaster.Reset(root->GetComponent<engine::GraphicRaycaster>());
    // A plain pointer into the assets, here and in the grid, so the assets must outlive the
    // screen.
    screen->playerProgression = &assets.playerProgression;
    screen->gameController.Reset(gc);

    ui::PictureLater(ui::Fill(root, "Backdrop"), "background", screen->PicturesLater(),
                     engine::Color::white(), true);
    engine::GameObject* gridObject = ui::Element(root, "LevelsGrid", ui::CENTER, {0, 40}, {1080, 1400});
    auto* grid = gridObject->AddComponent<LevelsGrid>();
    grid->levelDatabase = assets.levelDatabase;
    grid->playerProgression = &assets.playerProgression;
    grid->levelsSelectionScreen.Reset(screen);
    for (int i = 0; i < LevelsSelectionScreen::LEVELS_PER_PAGE; ++i)
        grid->squareLevelUI.emplace_back(BuildSquare(gridObject, i));
    grid->btPreviousLevels.Reset(&ui::Button(root, "PreviousLevels", "ui_button_page_prev", ui::BOTTOM,
                                             {-380, 170}, {150, 150}, [grid] { grid->PreviousLevels(); })
                                      ->gameObject());
    grid->btNextLevels.Reset(
        &ui::Button(root, "NextLevels", "ui_button_page_next", ui::BOTTOM, {380, 170}, {150, 150}, [grid] {
             grid->NextLevels();
         })->gameObject());
    screen->levelsGrid.Reset(grid);
    return screen;
}

}  // namespace game
