#pragma once
// A heart of the attract display behind tap-to-start: thrown, riding the display's rails with the
// same body as in play, and put back and thrown again once it has crossed a limit on the right.
// It has no level: its body ignores "Death". A heart that never crosses the limit (stuck, or
// fallen off the left or the bottom) is never put back, so the display's content must not let
// that happen.
//
// - Behind tap-to-start, three hearts with the good heart's looks (`CreateTapToStartHeart`: the
//   body and pictures of the good heart, no heart controller, so no bounds, sounds or level) ride
//   three pre-drawn rails in a loop. `TapToStartHeart` puts its heart back and throws it again once
//   its local x is strictly past `xLimit`; it also takes the body off its rail there and then,
//   since a display switched off before the next step would otherwise never deliver the contact's
//   end and bring the heart back held still. `TapToStartController` holds the pieces and sets them
//   going before its first frame: it builds each rail from its record (these rails never fade and
//   belong to no `Draw` pool), tunes every heart with `tapToScreenConfig` and throws heart i after
//   `throwDelays[i]` seconds.
//
// - Tests (tests/game/actors/tap_to_start_test.cpp): the limit is strict; a heart put back while on
//   a rail is thrown exactly as the first time, even when the display is hidden before the next
//   step; the shipped display runs ten simulated minutes with every heart starting over at one
//   steady period (about 1.57 s), and one minute each with hearts of radius 0.25 and 0.35, at 30 and
//   144 frames a second, and hidden and shown again and again. The boot test checks that the
//   display runs only while tap-to-start shows.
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
