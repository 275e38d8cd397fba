#include "src/level/play/level_view_fit.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace game {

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
    const int inset = engine::Screen::bottomInset();
    const int height = engine::Screen::height();
    if (!camera_ || inset == appliedInset_ || inset >= height) return;
    appliedInset_ = inset;
    const float widen = static_cast<float>(height) / static_cast<float>(height - inset);
    const float size = authoredSize_ * widen;
    const float drop = size - authoredSize_;  // the top edge stays where it was authored
    camera_->orthographicSize = size;
    transform().localPosition = {authoredPosition_.x, authoredPosition_.y - drop, authoredPosition_.z};
    if (engine::GameObject* bg = background.get()) {
        bg->transform().localPosition = {backgroundPosition_.x, backgroundPosition_.y - drop,
                                         backgroundPosition_.z};
        bg->transform().localScale = backgroundScale_ * widen;
    }
}

}  // namespace game
