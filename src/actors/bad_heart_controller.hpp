#pragma once
// The rival heart thrown by the bad character.
#include <vector>

#include "engine/core/object.hpp"
#include "src/actors/heart_controller.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class BadHeartController : public HeartController {
public:
    BadHeartController() { isBad = true; }

    // The good heart won: the bad heart bursts, silently.
    void Death() override;
    // Reached the destination first: laughs.
    virtual void Win();
    // The beat of the bad heart is silent.
    void HeartBeat() {}

    // Scene-authored
    std::vector<engine::Ref<engine::ParticleSystem>> deathParticles;
};

}  // namespace game
