/*
 * Keeps the marker at a fixed height over its target and copies the heart's sprite and facing.
 * Show() places it before activating it, so it does not appear at an old position.
 */
#include "src/actors/outside_marker.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/heart_controller.hpp"

namespace game {

void OutsideMarker::Show(engine::GameObject* target_, HeartController* heartController_) {
    target.Reset(target_);
    heartController.Reset(heartController_);
    if (spHeart) spHeartScale = spHeart->transform().localScale;
    UpdatePosition();
    gameObject().SetActive(true);
}

void OutsideMarker::Hide() {
    gameObject().SetActive(false);
}

void OutsideMarker::Update() {
    UpdatePosition();
}

void OutsideMarker::UpdatePosition() {
    if (!target) return;
    // Local values are copied across, so both parents need the same frame.
    const Vector3 t = target->transform().localPosition;
    transform().localPosition = {t.x, topLimit, t.z};
    if (!spHeart || !heartController) return;
    spHeart->sprite = heartController->GetSprite();
    const float sign = engine::Mathf::Sign(spHeartScale.x);
    // A stored scale of -0.5 with a heart facing +1 becomes 0.5.
    const float x = heartController->GetXScale() == sign ? spHeartScale.x : -spHeartScale.x;
    spHeart->transform().localScale = {x, spHeartScale.y, spHeartScale.z};
}

}  // namespace game
