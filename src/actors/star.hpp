#pragma once
// A collectable star: the first body through it counts it for the player, once.
#include "engine/core/object.hpp"
#include "src/actors/gameplay_element.hpp"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SimpleSpriteAnimation;

class Star : public GameplayElement {
public:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool IsCollected() const { return collected; }

    // Scene-authored
    engine::Ref<SimpleSpriteAnimation> starAnimation;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::SpriteRenderer> sp;
    engine::Ref<engine::Collider> coll;

private:
    bool collected = false;
};

}  // namespace game
