/*
 * Holds one sound event per engine and raises it for each request, passing the arguments on
 * unchanged.
 */
#include "src/audio/actor_sound.hpp"

#include "engine/core/engine.hpp"

namespace game {

engine::Event<ActorSound, bool>& OnActorSound() {
    struct Key;
    return engine::PerEngine<engine::Event<ActorSound, bool>, Key>();
}

void PlayActorSound(ActorSound sound, bool onlyOneInstance) {
    OnActorSound().Raise(sound, onlyOneInstance);
}

}  // namespace game
