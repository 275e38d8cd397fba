#pragma once
// The developer tuning screen: six sliders over the shared GameplayConfig. While it is open the
// sliders are written into the record every frame and drawing is off (opening it ends a stroke in
// progress) until the frame after it closes. A running level keeps the tuning it started with — levels copy
// most of these values when they initialise — so Apply restarts the level; closing without it keeps the new
// values for the next level start.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class DEBUG_SliderParameter;
struct GameplayConfig;

class BalancingScreenUI : public engine::Component {
public:
    // Copies the six config values into their sliders.
    void Init();
    void Close();
    // Restarts the level through the game controller (and so through the interstitial gate), then
    // closes. Outside gameplay it only closes.
    void Apply();

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    GameplayConfig* gameplayConfig = nullptr;  // the record the game plays with
    engine::Ref<DEBUG_SliderParameter> maxHeartVelocityParemeter;
    engine::Ref<DEBUG_SliderParameter> bouncinessVelocityParemeter;
    engine::Ref<DEBUG_SliderParameter> timeToLineOutParemeter;
    engine::Ref<DEBUG_SliderParameter> gravityParemeter;
    engine::Ref<DEBUG_SliderParameter> initialForceParameter;
    engine::Ref<DEBUG_SliderParameter> velocityInRailsParameter;

private:
    struct Binding {
        DEBUG_SliderParameter* parameter;
        float* field;
    };
    // The six pairs in their fixed order; entries without a slider or a config are null.
    std::array<Binding, 6> Bindings() const;
};

}  // namespace game
