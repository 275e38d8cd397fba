/*
 * Fills in the star total before activating the object, so the text is current when the screen
 * appears, and works without a label.
 */
#include "src/ui/end_screen_ui.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "src/ui/stars_progression.hpp"

namespace game {

void EndScreenUI::Show(int starsCollected, int levels) {
    if (engine::Text* label = lbTotalStars.get())
        label->text = StarsProgression::Format(starsCollected, levels);
    gameObject().SetActive(true);
}

void EndScreenUI::Hide() {
    gameObject().SetActive(false);
}

}  // namespace game
