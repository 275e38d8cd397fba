#pragma once
// The small overlay with a beating heart shown while the game waits for a service (an advert,
// a sign-in); the screens controller makes every screen non-interactive beneath it.
#include "src/animation/fx_scale.hpp"
#include "src/ui/abstract_screen.hpp"

namespace game {

class MiniLoadingUI : public AbstractScreen {};

// The overlay's heart beats (a scale pulse in unscaled time: the game may be paused under an
// advert); the beat's event hook has nothing to do.
class MiniLoadingHeart : public engine::Component {
public:
    static constexpr float BEAT_TIME = 0.35f;  // seconds per half beat
    static constexpr float BEAT_SCALE = 1.18f;

    void HeartBeat() {}
    void OnEnable() override;
    void Update() override;

private:
    FX_Scale pulse;
};

}  // namespace game
