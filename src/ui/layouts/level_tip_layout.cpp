#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "src/animation/fade_ui.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/level_tip_ui.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

LevelTipUI* BuildLevelTip(engine::GameObject* parent) {
    // Filling the play HUD's row under the top bar, clear of the level.
    engine::GameObject* root = ui::Element(parent, "Tip", ui::CENTER, {0, 2}, {1000, 84});
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;  // strokes start and pass under the tip
    group->interactable = false;
    ui::Picture(root, "ui_tip_panel");  // not a raycast target either
    engine::Text* text = ui::Label(root, "TipText", "", 38, ui::CENTER, {0, 2}, {940, 76});
    text->fontStyle = engine::FontStyle::Bold;
    text->wrap = false;  // one line: the tips are written to fit

    auto* tip = root->AddComponent<LevelTipUI>();
    auto* fade = root->AddComponent<FadeUI>();
    fade->canvasGroup.Reset(group);
    tip->fade.Reset(fade);
    tip->label.Reset(text);
    root->SetActive(false);
    return tip;
}

}  // namespace game
