/*
 * Builds the tuning screen and the debug screen in code, each under its own canvas root, and
 * returns them inactive. Both start from the same dimmed backdrop and titled panel. The tuning
 * screen then turns the row table into labelled sliders and stores each one in the screen member
 * its entry names. The button callbacks hold a plain pointer to the screen component, which sits
 * on the root above them.
 */
#include "src/level/developer/developer_screens_layout.hpp"

#include <iterator>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "src/level/developer/balancing_screen_ui.hpp"
#include "src/level/developer/debug_screen_controller_ui.hpp"
#include "src/level/developer/debug_slider_parameter.hpp"
#include "src/services/game_assets.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

namespace {

constexpr int DEVELOPER_SCREENS_ORDER = 30;  // above the top bar (20), below the service overlay (40)
constexpr engine::Color INK{0.25f, 0.12f, 0.2f, 1};
constexpr engine::Color DIM{0.08f, 0.05f, 0.12f, 0.6f};
constexpr engine::Color TRACK{0.85f, 0.78f, 0.84f, 1};
constexpr engine::Color FILL{1.0f, 0.42f, 0.52f, 1};

// Every range holds its default with room on both sides, so opening the screen never clamps (and
// so changes) a value.
struct SliderRow {
    // Also the stem of the row's other element names: "gravity" gives gravityRow, gravityLabel and
    // gravityValue, so renaming it renames them all.
    const char* field;  // the GameplayConfig field, also the slider's element name
    const char* title;
    float minValue, maxValue;
    // Says which member of the screen receives the finished row, so one loop can fill six
    // differently named references.
    engine::Ref<DEBUG_SliderParameter> BalancingScreenUI::*parameter;
};

// The link from slider to config value is not made here but in BalancingScreenUI::Bindings, by
// member. An entry paired with the wrong member would show its title and range over another value,
// and a new entry needs a binding there too.
constexpr SliderRow ROWS[] = {
    {"maxSpeedHeart", "Max heart speed", 0, 20, &BalancingScreenUI::maxHeartVelocityParemeter},
    {"bounceForce", "Bounce force", 0, 150, &BalancingScreenUI::bouncinessVelocityParemeter},
    {"timeToLineOut", "Rail life (s)", 0, 10, &BalancingScreenUI::timeToLineOutParemeter},
    {"gravity", "Gravity", 0, 30, &BalancingScreenUI::gravityParemeter},
    {"initialForce", "Launch force", 0, 200, &BalancingScreenUI::initialForceParameter},
    {"speed", "Rail speed", 0, 12, &BalancingScreenUI::velocityInRailsParameter},
};

// With six rows the offsets run from -300 down to -300 - 5 * 170 = -1150. Rows are 150 high, so a
// step of 170 leaves a gap of 20 between them.
constexpr float FIRST_ROW_Y = -300;  // from the panel's top; rows go down by ROW_STEP
constexpr float ROW_STEP = 170;

// Shared frame of both screens. The caller gets the panel, not the root, so whatever it adds is
// placed relative to the panel.
engine::GameObject* Panel(engine::GameObject* root, const std::string& name, const std::string& title,
                          const std::string& sprite, engine::Vector2 size) {
    ui::Picture(root, {}, DIM, true);  // takes every touch while the screen is up
    engine::GameObject* panel = ui::Element(root, name, ui::CENTER, {0, 0}, size);
    ui::Picture(panel, sprite);
    engine::Text* label = ui::Label(panel, name + "Title", title, 72, ui::TOP, {0, -175}, {760, 110}, INK);
    label->fontStyle = engine::FontStyle::Bold;
    return panel;
}

// A track taking the pointer, a fill from its start and a heart riding at the value.
engine::Slider* BuildSlider(engine::GameObject* parent, const SliderRow& tuned) {
    // The slider component goes on this element, so the config field's name finds the slider
    // itself rather than its row.
    engine::GameObject* track = ui::Element(parent, tuned.field, ui::BOTTOM, {0, 40}, {720, 36});
    ui::Picture(track, {}, TRACK, true);
    engine::GameObject* fillArea = ui::Fill(track, "FillArea");
    engine::GameObject* fill = ui::Fill(fillArea, "Fill");
    ui::Picture(fill, {}, FILL);
    engine::GameObject* handleArea = ui::Fill(track, "HandleArea");
    engine::GameObject* handle = ui::Element(handleArea, "Handle", ui::CENTER, {0, 0}, {72, 36});
    ui::Picture(handle, "heart_good_idle_01");
    auto* slider = track->AddComponent<engine::Slider>();
    // The range is in place before BalancingScreenUI::Init pushes the first config value in; a
    // value outside it would be clamped and then written back to the config.
    slider->minValue = tuned.minValue;
    slider->maxValue = tuned.maxValue;
    // The slider moves these two rectangles itself, so both elements have to exist before this
    // point.
    slider->fillRect.Reset(fill->GetComponent<engine::RectTransform>());
    slider->handleRect.Reset(handle->GetComponent<engine::RectTransform>());
    return slider;
}

// Puts title and value side by side above the slider, then ties slider and value label together
// through a DEBUG_SliderParameter on the row.
DEBUG_SliderParameter* BuildRow(engine::GameObject* panel, const SliderRow& tuned, int index) {
    const std::string field = tuned.field;
    // The third row, index 2, sits at -300 - 2 * 170 = -640.
    engine::GameObject* row =
        ui::Element(panel, field + "Row", ui::TOP, {0, FIRST_ROW_Y - index * ROW_STEP}, {760, 150});
    engine::Text* title =
        ui::Label(row, field + "Label", tuned.title, 40, ui::TOP, {-120, -35}, {520, 60}, INK);
    title->alignment = engine::TextAnchor::MiddleLeft;
    // Starts blank; UpdateGUI writes the number in the screen's LateUpdate.
    engine::Text* value = ui::Label(row, field + "Value", "", 44, ui::TOP, {260, -35}, {240, 60}, INK);
    value->alignment = engine::TextAnchor::MiddleRight;
    value->fontStyle = engine::FontStyle::Bold;
    auto* parameter = row->AddComponent<DEBUG_SliderParameter>();
    // Without this reference Bindings leaves the row out, and its config field is neither shown
    // nor changed.
    parameter->sld.Reset(BuildSlider(row, tuned));
    parameter->lbValue.Reset(value);
    return parameter;
}

}  // namespace

BalancingScreenUI* BuildBalancingScreen(engine::Scene& scene, GameAssets& assets) {
    engine::GameObject* root = ui::CanvasRoot(scene, "BalancingScreenUI", DEVELOPER_SCREENS_ORDER);
    auto* screen = root->AddComponent<BalancingScreenUI>();
    // Points at the shared record inside the assets, not at a copy, so slider changes reach the
    // game and the assets must outlive the screen.
    screen->gameplayConfig = &assets.gameplayConfig;
    engine::GameObject* panel = Panel(root, "BalancingPanel", "Tuning", "ui_panel_plain", {960, 1560});
    // The order of the table decides only the vertical position; the member pointer decides which
    // reference is filled.
    for (int i = 0; i < static_cast<int>(std::size(ROWS)); ++i)
        (screen->*ROWS[i].parameter).Reset(BuildRow(panel, ROWS[i], i));
    // The two buttons stand 430 apart and are 400 wide, which leaves 30 between them.
    ui::Button(
        panel, "Close", "ui_button_wide_alt", ui::BOTTOM, {-215, 170}, {400, 150},
        [screen] { screen->Close(); }, "Close");
    ui::Button(
        panel, "Apply", "ui_button_wide", ui::BOTTOM, {215, 170}, {400, 150}, [screen] { screen->Apply(); },
        "Apply");
    // Activating the root later runs OnEnable, which turns drawing off and loads the sliders, so
    // the screen has to stay inactive until it is wanted.
    root->SetActive(false);
    return screen;
}

DebugScreenControllerUI* BuildDebugScreen(engine::Scene& scene, GameAssets& assets,
                                          LevelsSelectionScreen* levelsSelection) {
    engine::GameObject* root = ui::CanvasRoot(scene, "DebugScreenControllerUI", DEVELOPER_SCREENS_ORDER);
    auto* screen = root->AddComponent<DebugScreenControllerUI>();
    screen->levelDatabase = assets.levelDatabase;
    screen->playerProgression = &assets.playerProgression;
    // UnlockAllLevels tests this reference before using it, so the unlocking does not depend on
    // the grid being there.
    screen->mainMenuControllerUI.Reset(levelsSelection);
    engine::GameObject* panel = Panel(root, "DebugPanel", "Debug", "ui_panel_plain_short", {920, 760});
    ui::Button(
        panel, "UnlockAllLevels", "ui_button_wide", ui::CENTER, {0, 20}, {640, 150},
        [screen] { screen->UnlockAllLevels(); }, "Unlock all levels");
    ui::Button(
        panel, "CloseDebugScreen", "ui_button_wide_alt", ui::BOTTOM, {0, 150}, {400, 150},
        [screen] { screen->Close(); }, "Close");
    root->SetActive(false);
    return screen;
}

}  // namespace game
