#pragma once
// The first scene's one job: bring in the loading screen, then choose the first real scene from
// the stored consent.
#include "engine/core/component.hpp"

namespace game {

class SplashScreen : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
