#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "src/animation/fade_ui.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/level_tip_ui.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

LevelTipUI* BuildLevelTip(engine::GameObject* parent) {
    // Just under the top bar, over the top of the level.
    engine::GameObject* root = ui::Element(parent, "Tip", ui::TOP, {0, -260}, {1000, 100});
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;  // strokes start and pass under the tip
    group->interactable = false;
    ui::Picture(root, "ui_tip_panel");  // not a raycast target either
    engine::Text* text = ui::Label(root, "TipText", "", 38, ui::CENTER, {0, 2}, {940, 90});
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
