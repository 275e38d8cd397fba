#pragma once
// Shows a heart that flies above the top of the screen: rides the top edge above it, with the
// heart's current picture facing the heart's way.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/common/geometry.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class HeartController;

class OutsideMarker : public engine::Component {
public:
    void Show(engine::GameObject* target_, HeartController* heartController_);
    void Hide();
    void Update() override;

    // Scene-authored
    float topLimit = 0;  // the marker's fixed height, parent coordinates
    engine::Ref<engine::SpriteRenderer> spHeart;

    // Run-time, while shown
    engine::Ref<engine::GameObject> target;
    engine::Ref<HeartController> heartController;
    Vector3 spHeartScale;

private:
    void UpdatePosition();
};

}  // namespace game
