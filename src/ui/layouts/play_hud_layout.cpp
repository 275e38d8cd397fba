/*
 * Assembles what lies over a level during play and hands it to the gameplay screen: the tip's row,
 * the hint button and the no-draw note. One note serves two sensors, on the row and on the top
 * bar's background, so the top bar must be built first for its strip to sense presses. The root is
 * left inactive, while the top inset is set at once.
 */
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/text.hpp"
#include "src/ui/cant_draw_here_cue.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/end_screen_ui.hpp"
#include "src/ui/gameplay_ui.hpp"
#include "src/ui/hint_button.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/level_tip_ui.hpp"
#include "src/ui/top_bar_ui.hpp"
#include "src/ui/ui_factory.hpp"
#include "src/ui/win_screen_ui.hpp"

namespace game {

namespace {

// Looks at direct children only and returns the first match, or null when there is none.
engine::GameObject* ChildNamed(engine::GameObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().children())
        if (child->gameObject().name == name) return &child->gameObject();
    return nullptr;
}

CantDrawHereCue* BuildCue(engine::GameObject* parent) {
    engine::GameObject* root = ui::Element(parent, "CantDrawHere", ui::CENTER, {}, {440, 84});
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;  // a note, not a control: the next press goes where it lands
    group->interactable = false;
    ui::Picture(root, "ui_tip_panel");
    engine::Text* text =
        ui::Label(root, "CantDrawHereText", "Can't draw here", 36, ui::CENTER, {0, 2}, {400, 76});
    text->fontStyle = engine::FontStyle::Bold;
    text->wrap = false;
    auto* cue = root->AddComponent<CantDrawHereCue>();
    cue->group.Reset(group);
    root->SetActive(false);
    return cue;
}

// Accepts a null background, since ChildNamed may find nothing; that strip then simply has no
// sensor.
void SenseNoDrawPresses(engine::GameObject* background, CantDrawHereCue* cue) {
    if (background) background->AddComponent<CantDrawHereSensor>()->cue.Reset(cue);
}

}  // namespace

void BuildPlayHud(engine::Scene& scene, GameplayUI* screen, TopBarUI* topBar) {
    engine::GameObject* root = ui::CanvasRoot(scene, "PlayHud", ScreenOrder::PLAY_HUD);

    // Opaque and taking presses, as the bar above it: the level's view starts below it.
    engine::GameObject* row =
        ui::Element(root, "HudRow", ui::TOP, {0, -(PlayHudSize::TOP_BAR + PlayHudSize::ROW / 2.0f)},
                    {1080, PlayHudSize::ROW});
    ui::Picture(row, "ui_hud_row", engine::Color::white(), true);
    screen->levelTipUI.Reset(BuildLevelTip(row));

    // In the bar's strip, between the level's stars and the restart button.
    engine::GameObject* holder = ui::Fill(root, "HintHolder");
    // The component sits on the holder, not on the button, so hiding the button leaves the
    // component's own object active.
    auto* hint = holder->AddComponent<HintButton>();
    // On the 1080-wide layout the button covers 190 to 360 from the right edge, between the
    // restart button, which ends at 175, and the level's stars, which begin at 375.
    CustomButton* hintButton = ui::Button(
        holder, "Hint", "ui_button_wide_alt", ui::TOP_RIGHT, {-275, -PlayHudSize::TOP_BAR / 2.0f}, {170, 100},
        [hint] { hint->Watch(); }, "\u25B6 Hint");
    hint->button.Reset(&hintButton->gameObject());
    hintButton->gameObject().SetActive(false);
    // The win and end screens must already be set on the gameplay screen here; one that is null
    // leaves the hint without that reference.
    if (WinScreenUI* win = screen->winScreenUI.get()) hint->winScreen.Reset(&win->gameObject());
    if (EndScreenUI* end = screen->endScreenUI.get()) hint->endScreen.Reset(&end->gameObject());

    CantDrawHereCue* cue = BuildCue(root);
    SenseNoDrawPresses(row, cue);
    // The name must match the strip's element in BuildTopBar, a direct child of the bar's canvas
    // root.
    if (topBar) SenseNoDrawPresses(ChildNamed(topBar->gameObject(), "TopBar"), cue);

    screen->playHud.Reset(root);
    root->SetActive(false);
    // Levels lay their view out below the HUD (LevelViewFit).
    engine::Screen::SetTopInset(PlayHudSize::HEIGHT);
}

}  // namespace game
