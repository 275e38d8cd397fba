/*
 * Drives a component's enable and disable callbacks and passes delayed work to the engine. Flags
 * record which callbacks have run, so Awake happens once and OnEnable and OnDisable alternate.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Under an inactive owner only the flag changes; no callback runs here.
    if (!owner_->activeInHierarchy()) return;
    if (value && !onEnableCalled_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Set before the callback, so a component that disables itself inside OnEnable still gets
        // its OnDisable.
        onEnableCalled_ = true;
        OnEnable();
        if (!started_) Engine::Current().QueueStart(this);
    } else if (!value && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
        DropActiveConnections();
    }
}

void Component::RunAfterFrames(int frames, std::function<void()> action) {
    Engine::Current().AddRoutine(this, frames, std::move(action));
}

}  // namespace engine
