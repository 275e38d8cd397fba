/*
 * Takes a tip through fading in, holding, fading out and hidden. The end of each fade moves the
 * phase on through a callback, while Update times the hold itself.
 */
#include "src/ui/level_tip_ui.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "src/animation/fade_ui.hpp"

namespace game {

void LevelTipUI::Show(const std::string& tip) {
    if (tip.empty()) {
        Hide();
        return;
    }
    if (engine::Text* text = label.get()) text->text = tip;
    gameObject().SetActive(true);
    phase = Phase::FADING_IN;
    if (FadeUI* f = fade.get())
        f->PrepareToFade(0, 1, FADE_SECONDS, false, [this] {
            phase = Phase::HOLDING;
            held = 0;
        });
}

void LevelTipUI::Hide() {
    phase = Phase::HIDDEN;
    if (FadeUI* f = fade.get()) {
        // Stops a fade cut short and drops its callback, which could otherwise move a hidden tip
        // on to HOLDING.
        f->fading = false;
        f->actionOnFinish = nullptr;
    }
    gameObject().SetActive(false);
}

void LevelTipUI::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (phase == Phase::HOLDING) {
        held += dt;
        if (held >= HOLD_SECONDS) {
            phase = Phase::FADING_OUT;
            if (FadeUI* f = fade.get()) f->PrepareToFade(1, 0, FADE_SECONDS, false, [this] { Hide(); });
        }
        // No fade is advanced during the hold, so a fade-out prepared above takes its first step
        // on the next update.
        return;
    }
    if (FadeUI* f = fade.get()) f->UpdateFade(dt);
}

}  // namespace game
