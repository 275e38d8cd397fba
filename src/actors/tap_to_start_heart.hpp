#pragma once
// A heart of the attract display behind tap-to-start: thrown, riding the display's rails with the
// same body as in play, and put back and thrown again once it has crossed a limit on the right.
// It has no level: its body ignores "Death". A heart that never crosses the limit (stuck, or
// fallen off the left or the bottom) is never put back, so the display's content must not let
// that happen.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/common/geometry.hpp"

namespace engine {
class TrailRenderer;
}

namespace game {

class RailEntity;
struct GameplayConfig;

class TapToStartHeart : public engine::Component {
public:
    // Records the current local position as the start and tunes the body.
    void Init(const GameplayConfig& gameplayConfig);
    // The throw; the trail starts emitting.
    void AddImpulse();
    // The loop check: past xLimit (strictly), back to the start and thrown again.
    void Update() override;

    // Scene-authored
    engine::Ref<RailEntity> railEntity;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    float xLimit = 0;  // local x

    // Run-time
    Vector3 initialPosition;
};

}  // namespace game
