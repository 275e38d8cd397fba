#pragma once
// The pieces of the attract display behind tap-to-start: the rails' shapes, the rails built from
// them, the hearts and their tuning. It also sets the display going: before its first frame it
// builds each rail from its shape (pairs by index) and tunes every heart, then throws heart i once
// `throwDelays[i]` seconds of game time have passed (at once without a delay). From then on each
// heart loops by itself. Inactive objects are out of the physics, so the display rests while its
// object is switched off and carries on where it was when it is switched on again.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/drawing/pre_drawn_rail.hpp"
#include "src/level/data/gameplay_config.hpp"

namespace game {

class RailObject;
class TapToStartHeart;

class TapToStartController : public engine::Component {
public:
    void Start() override;
    void Update() override;

    // Scene-authored
    std::vector<PreDrawnRail> preDrawnRailsData;
    std::vector<engine::Ref<RailObject>> preDrawnRails;
    std::vector<engine::Ref<TapToStartHeart>> tapToStartHearts;
    GameplayConfig tapToScreenConfig;
    std::vector<float> throwDelays;  // seconds after the start, per heart

private:
    void ThrowDue();

    float elapsed = 0;
    std::vector<bool> thrown;
};

}  // namespace game
