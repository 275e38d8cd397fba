/*
 * Passes sound requests to whoever listens, through one shared event built on first use.
 */
#include "src/actors/actor_sound.hpp"

namespace game {

engine::Event<ActorSound, bool>& OnActorSound() {
    static engine::Event<ActorSound, bool> e;
    return e;
}

void PlayActorSound(ActorSound sound, bool onlyOneInstance) {
    OnActorSound().Raise(sound, onlyOneInstance);
}

}  // namespace game
