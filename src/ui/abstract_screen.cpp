/*
 * Shows and hides a screen through its game object, gates its touches through the raycaster, and
 * forwards picture loading to a component that exists only once PicturesLater has been called.
 * Without a raycaster the touch calls do nothing and the screen counts as not interactable.
 */
#include "src/ui/abstract_screen.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "src/ui/pictures_on_demand.hpp"

namespace game {

void AbstractScreen::Show() {
    gameObject().SetActive(true);
    SetInteractable(true);
}

void AbstractScreen::Hide() {
    gameObject().SetActive(false);
}

void AbstractScreen::SetInteractable(bool interactable) {
    engine::GraphicRaycaster* raycaster = graphicRayCaster.get();
    if (!raycaster) return;
    // One state is remembered, so after two SetInteractable(false) calls in a row lastInteractable
    // is false and BackToLastInteractable leaves touches off.
    lastInteractable = raycaster->enabled();
    raycaster->SetEnabled(interactable);
}

void AbstractScreen::BackToLastInteractable() {
    if (engine::GraphicRaycaster* raycaster = graphicRayCaster.get()) raycaster->SetEnabled(lastInteractable);
}

void AbstractScreen::RequestPictures() {
    if (PicturesOnDemand* later = picturesLater_.get()) later->Request();
}

bool AbstractScreen::PicturesReady() const {
    const PicturesOnDemand* later = picturesLater_.get();
    return !later || later->Ready();
}

void AbstractScreen::WaitForPictures() {
    if (PicturesOnDemand* later = picturesLater_.get()) later->WaitUntilReady();
}

PicturesOnDemand& AbstractScreen::PicturesLater() {
    // Created once and then reused, so repeated calls add no second component to the object.
    if (!picturesLater_) picturesLater_.Reset(gameObject().AddComponent<PicturesOnDemand>());
    return *picturesLater_;
}

bool AbstractScreen::IsInteractable() const {
    const engine::GraphicRaycaster* raycaster = graphicRayCaster.get();
    return raycaster && raycaster->enabled();
}

}  // namespace game
