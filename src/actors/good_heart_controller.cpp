/*
 * Ends the heart's run in one of four ways, each with its own mix of sound, animation and hiding.
 * Death() and DeathBadHeart() leave the object active, so what follows can be seen; Win() and
 * DeathWrongCharacter() switch it off. Beats arrive separately, as animation events.
 */
#include "src/actors/good_heart_controller.hpp"

#include "engine/animation/animation_events.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "src/audio/actor_sound.hpp"

namespace game {

void GoodHeartController::Awake() {
    engine::AnimationEvents::On(gameObject()).Register(*this, "HeartBeat", [this] { HeartBeat(); });
}

void GoodHeartController::Death() {
    HeartController::Death();
    PlayActorSound(ActorSound::SFX_AYAYAY);
}

void GoodHeartController::DeathWrongCharacter() {
    PlayActorSound(ActorSound::SFX_AYAYAY);
    gameObject().SetActive(false);
}

void GoodHeartController::DeathBadHeart() {
    if (animatorController) animatorController->SetTrigger("BREAK_HEART");
    // Hides only the picture; the heart object stays active.
    if (spriteHeartParent) spriteHeartParent->gameObject().SetActive(false);
    ResetHeart();
    for (auto& particles : deathParticles) {
        if (!particles) continue;
        // Switched on first, as the particle objects may be inactive until now.
        particles->gameObject().SetActive(true);
        particles->Play();
    }
}

void GoodHeartController::Win() {
    ResetHeart();
    gameObject().SetActive(false);
    PlayActorSound(ActorSound::SFX_OLE);
    PlayActorSound(ActorSound::SFX_POP_HEARTS);
}

void GoodHeartController::HeartBeat() {
    PlayActorSound(ActorSound::SFX_HEART_BEAT);
}

}  // namespace game
