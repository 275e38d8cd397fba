#pragma once
// Keeps the level's play area clear of the strip the advert banner reserves along the bottom of
// the screen (Screen::bottomInset): the camera widens its view and moves it down so the whole
// authored view, top edge fixed, lies above the strip, and the backdrop grows with it. Strokes
// follow, since drawing converts the pointer through this same camera.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class LevelViewFit : public engine::Component {
public:
    engine::Ref<engine::GameObject> background;  // configured: the backdrop filling the authored view

    void Awake() override;
    void LateUpdate() override { Apply(); }
    void Apply();

private:
    engine::Camera* camera_ = nullptr;
    float authoredSize_ = 0;
    engine::Vector3 authoredPosition_;
    engine::Vector3 backgroundPosition_;
    engine::Vector3 backgroundScale_{1, 1, 1};
    int appliedInset_ = 0;
};

}  // namespace game
