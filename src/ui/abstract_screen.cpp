/*
 * Switches a screen's object on and off and gates its touches through the raycaster. Show also
 * makes the screen interactable, which replaces the remembered state.
 */
#include "src/ui/abstract_screen.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic_raycaster.hpp"

namespace game {

void AbstractScreen::Show() {
    gameObject().SetActive(true);
    SetInteractable(true);
}

void AbstractScreen::Hide() {
    gameObject().SetActive(false);
}

// Only one earlier state is kept: from enabled, a single call with false lets
// BackToLastInteractable enable it again, but a second false overwrites that with disabled.
void AbstractScreen::SetInteractable(bool interactable) {
    engine::GraphicRaycaster* raycaster = graphicRayCaster.get();
    if (!raycaster) return;
    lastInteractable = raycaster->enabled();
    raycaster->SetEnabled(interactable);
}

void AbstractScreen::BackToLastInteractable() {
    if (engine::GraphicRaycaster* raycaster = graphicRayCaster.get()) raycaster->SetEnabled(lastInteractable);
}

bool AbstractScreen::IsInteractable() const {
    const engine::GraphicRaycaster* raycaster = graphicRayCaster.get();
    return raycaster && raycaster->enabled();
}

}  // namespace game
