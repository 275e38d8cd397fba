#pragma once
// Shows where a heart will fly before it is thrown: dots along the first AIM_SECONDS of its flight
// (or less, where it would leave the play area or meet something first) and an arrowhead where
// they end, stepped by the body's own throw prediction (same force, speed
// cap, gravity and step), so the picture is the throw. Gone for good once the heart is thrown.
//
// - The throw's aim (`ThrowAim`, throw_aim.*): `CreateHeart` gives every level heart one, a scene
//   root of its own (the heart is rotated to its throw). Until the heart is thrown it shows
//   `guide_dot`s every 0.06 s of the first 0.7 s of flight and a `guide_arrow` at its end, from
//   `RailEntity::PredictThrow`, which steps the throw exactly as it will happen: the throw's own force
//   over the first step, the body's own speed cap before each step (the same `CappedVelocity` its
//   `FixedUpdate` applies), then `Rigidbody::PredictFreeStep`, the engine's copy of the physics
//   library's integration of a free body (gravity, force, drag, the per-step travel limit) with the
//   world's gravity and the fixed step. Recomputed every frame while waiting, gone for good at the
//   throw; thumbnails leave it out. tests/e2e/throw_aim_test.cpp throws every level's hearts with a
//   rail far from the aim and finds every aim point on the flight (to the bit, so far) up to the
//   first contact or push.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/common/geometry.hpp"

namespace engine {
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace game {

class HeartController;

class ThrowAim : public engine::Component {
public:
    static constexpr float AIM_SECONDS = 0.7f;
    static constexpr float DOT_EVERY_SECONDS = 0.06f;
    static constexpr float DOT_SIZE = 0.15f;  // world units
    static constexpr float ARROW_SIZE = 0.34f;
    static constexpr float CLEAR_OF_HEART = 0.34f;  // no dot under the heart's own picture
    static constexpr int SORTING_ORDER = 46;        // over the actors, under the off-screen marker
    static constexpr int RIM_RAYS = 3;              // each side of the middle, sweeping the heart's circle
    static constexpr float CONTACT_SKIN = 0.02f;    // contacts begin a little before the shapes meet

    // A root object of its own (the heart turns to its throw; the aim must not).
    static ThrowAim* Create(engine::Scene& scene, HeartController& heart, bool withArt);

    void LateUpdate() override;

    engine::Ref<HeartController> heart;
    std::vector<Vector3> path;  // the predicted centre after each fixed step, as last shown
    std::vector<engine::Ref<engine::SpriteRenderer>> dots;
    engine::Ref<engine::SpriteRenderer> arrow;

private:
    void Place();
    void EndAtFirstMeeting();
};

}  // namespace game
