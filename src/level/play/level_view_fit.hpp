#pragma once
// Keeps the level's authored view clear of what covers the screen's edges: the game's bar over
// the top while a level is played (Screen::topInset) and the advert banner's strip along the
// bottom (Screen::bottomInset). The camera widens its view and shifts it so that the whole authored
// view lies between them, FIELD_CLEARANCE reference pixels away from each covered edge, and the
// backdrop grows with it. Level files keep their world coordinates; strokes follow, since drawing
// converts the pointer through this same camera.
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
    // Reference pixels kept free between a covered edge and the authored view, so that nothing a
    // player needs to see or touch lies right against a control.
    static constexpr int FIELD_CLEARANCE = 24;

    struct Fit {
        float size = 0;    // the camera's orthographic half height
        float shiftY = 0;  // the camera's offset from the authored centre, world units
    };
    // The view that shows `authoredSize` (half height) between the insets of a screen `height`
    // pixels tall; an inset of 0 needs no clearance. The authored view when nothing fits.
    static Fit FitBetween(float authoredSize, int height, int topInset, int bottomInset);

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
    int appliedTop_ = 0;
    int appliedBottom_ = 0;
};

}  // namespace game
