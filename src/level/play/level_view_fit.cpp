/*
 * Widens and shifts the camera so that the authored view stays between the covered screen edges.
 * Awake remembers the authored values, and Apply, run again in each LateUpdate, derives the view
 * from them through FitBetween.
 */
#include "src/level/play/level_view_fit.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace game {

LevelViewFit::Fit LevelViewFit::FitBetween(float authoredSize, int height, int topInset, int bottomInset) {
    const int top = topInset > 0 ? topInset + FIELD_CLEARANCE : 0;
    const int bottom = bottomInset > 0 ? bottomInset + FIELD_CLEARANCE : 0;
    const int free = height - top - bottom;
    if (height <= 0 || free <= 0) return {authoredSize, 0};
    const float size = authoredSize * static_cast<float>(height) / static_cast<float>(free);
    // The authored centre sits midway between the reserved strips, off the screen's centre by
    // half their difference.
    return {size, static_cast<float>(top - bottom) * size / static_cast<float>(height)};
}

void LevelViewFit::Awake() {
    camera_ = GetComponent<engine::Camera>();
    if (!camera_) return;
    authoredSize_ = camera_->orthographicSize;
    authoredPosition_ = transform().localPosition;
    if (engine::GameObject* bg = background.get()) {
        backgroundPosition_ = bg->transform().localPosition;
        backgroundScale_ = bg->transform().localScale;
    }
    Apply();
}

void LevelViewFit::Apply() {
    const int top = engine::Screen::topInset();
    const int bottom = engine::Screen::bottomInset();
    // The applied insets start at 0, so a screen without insets keeps the authored view untouched.
    if (!camera_ || (top == appliedTop_ && bottom == appliedBottom_)) return;
    appliedTop_ = top;
    appliedBottom_ = bottom;
    const Fit fit = FitBetween(authoredSize_, engine::Screen::height(), top, bottom);
    // Computed from the authored size, not the current one, so repeated changes of the insets do
    // not add up.
    const float widen = fit.size / authoredSize_;
    camera_->orthographicSize = fit.size;
    transform().localPosition = {authoredPosition_.x, authoredPosition_.y + fit.shiftY, authoredPosition_.z};
    if (engine::GameObject* bg = background.get()) {
        bg->transform().localPosition = {backgroundPosition_.x, backgroundPosition_.y + fit.shiftY,
                                         backgroundPosition_.z};
        bg->transform().localScale = backgroundScale_ * widen;
    }
}

}  // namespace game
