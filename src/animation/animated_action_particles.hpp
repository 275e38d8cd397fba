/*
 * Stepping and skipping do the same: start the particles and finish, so a sequence goes on while
 * the burst is still showing.
 */
#pragma once
// Plays a particle system (a burst of sparkles) and finishes at once.
#include "engine/core/object.hpp"
#include "engine/render/particle_system.hpp"
#include "src/animation/animated_action.hpp"

namespace game {

class AnimatedActionParticles : public AnimatedAction {
public:
    AnimatedActionParticles(engine::ParticleSystem* particleSystem, float waitTime)
        : AnimatedAction(waitTime, nullptr, nullptr), particleSystem(particleSystem) {}

    engine::Ref<engine::ParticleSystem> particleSystem;

    void Skip() override {
        Play();
        FinishAnimation();
    }

protected:
    void UpdateStateNow(float) override {
        Play();
        FinishAnimation();
    }

private:
    void Play() {
        // With no particle system to play, the action still finishes and holds nothing up.
        if (engine::ParticleSystem* p = particleSystem.get()) p->Play();
    }
};

}  // namespace game
