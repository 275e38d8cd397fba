/*
 * Forwards the unscaled frame time to the mediation, or does nothing while none is configured.
 */
#include "src/services/mediation_clock.hpp"

#include "engine/core/time.hpp"
#include "src/services/local_provider_mediation.hpp"

namespace game {

void MediationClock::Update() {
    if (mediation) mediation->Tick(engine::Time::unscaledDeltaTime());
}

}  // namespace game
