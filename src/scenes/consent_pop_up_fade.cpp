/*
 * Adds to the consent canvas's alpha on each frame until it reaches 1, once the pop-up is active
 * and the loading screen has gone.
 */
#include "src/scenes/consent_pop_up_fade.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "src/common/singleton.hpp"
#include "src/scenes/screen_loading.hpp"

namespace game {

void ConsentPopUpFade::Update() {
    engine::CanvasGroup* g = group.get();
    const engine::GameObject* shown = popUp.get();
    if (!g || !shown || !shown->activeSelf() || g->alpha >= 1) return;
    if (const auto* loading = Singleton<Screen_Loading>::instance(); loading && loading->IsShowing()) return;
    // A frame of 0.03 s adds 0.1; min keeps the last step from passing 1, where the check above
    // ends the work.
    g->alpha = std::min(1.0f, g->alpha + engine::Time::unscaledDeltaTime() / FADE_SECONDS);
}

}  // namespace game
