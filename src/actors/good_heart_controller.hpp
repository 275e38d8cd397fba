#pragma once
// The player's heart: its outcome reactions with their pictures and sounds.
#include <vector>

#include "engine/core/object.hpp"
#include "src/actors/heart_controller.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class GoodHeartController : public HeartController {
public:
    void Awake() override;
    // Touched a hazard: stops, plays the death animation and cries.
    void Death() override;
    // Reached a wrong character: cries and disappears.
    void DeathWrongCharacter();
    // The bad heart won: the heart shatters into its particles.
    void DeathBadHeart();
    // Reached the destination: disappears with a cheer.
    virtual void Win();
    // Called by the heart's animation on every beat.
    void HeartBeat();

    // Scene-authored
    std::vector<engine::Ref<engine::ParticleSystem>> deathParticles;
};

}  // namespace game
