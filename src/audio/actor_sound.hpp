#pragma once
// The one place where actors reach the sounds: through the audio controller when one is loaded,
// silently otherwise (level scenes run in tests and tools without audio).
//
// - Sounds: actors call `PlayActorSound(ActorSound, onlyOneInstance)` (actor_sound.hpp), which raises
//   `OnActorSound()`; the audio controller subscribes and plays the matching `AudioFXType`. Levels
//   therefore run silently, and tests watch the requests, when no audio controller is loaded.
#include <cstdint>

#include "engine/core/event.hpp"

namespace game {

enum class ActorSound : int32_t {
    SFX_WII_01,
    SFX_BOING,
    SFX_COLLECT_STAR,
    SFX_AYAYAY,
    SFX_EVIL_LAUGH,
    SFX_OLE,
    SFX_POP_HEARTS,
    SFX_HEART_BEAT,
};

// Fire and forget. With onlyOneInstance, a sound still playing is not started again.
void PlayActorSound(ActorSound sound, bool onlyOneInstance = false);

// Raised for every request, played or not: lets tools and tests see what the actors asked for.
engine::Event<ActorSound, bool>& OnActorSound();

}  // namespace game
