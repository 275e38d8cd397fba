#include "src/actors/star.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/animation/simple_sprite_animation.hpp"
#include "src/audio/actor_sound.hpp"

namespace game {

void Star::Update() {
    if (starAnimation) starAnimation->UpdateAnimation(engine::Time::deltaTime());
}

void Star::OnTriggerEnter(engine::Collider&) {
    // Two bodies entering in the same physics step both report, though the collider is off by then.
    if (collected) return;
    collected = true;
    if (levelController) levelController->StarCollected();
    if (particles) particles->Play();
    if (coll) coll->SetEnabled(false);
    if (sp) sp->gameObject().SetActive(false);
    PlayActorSound(ActorSound::SFX_COLLECT_STAR);
}

}  // namespace game
