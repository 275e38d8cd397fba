/*
 * Ends the bad heart's run with a burst or a laugh.
 */
#include "src/actors/bad_heart_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "src/audio/actor_sound.hpp"

namespace game {

void BadHeartController::Death() {
    if (spriteHeartParent) spriteHeartParent->gameObject().SetActive(false);
    ResetHeart();
    // The shards hang beside the picture, not under it, so hiding it leaves them active.
    for (auto& particles : deathParticles)
        if (particles) particles->Play();
}

void BadHeartController::Win() {
    PlayActorSound(ActorSound::SFX_EVIL_LAUGH);
}

}  // namespace game
