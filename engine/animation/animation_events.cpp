/*
 * Keeps the receivers of clip events and calls them by function-name hash. Clearing an entry's
 * owner silences it at once, while the entry itself is erased when no dispatch is running, so
 * indices and callbacks in use stay valid.
 */
#include "engine/animation/animation_events.hpp"

#include "engine/animation/name_hash.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

AnimationEvents& AnimationEvents::On(GameObject& go) {
    if (auto* existing = go.GetComponent<AnimationEvents>()) return *existing;
    return *go.AddComponent<AnimationEvents>();
}

void AnimationEvents::Register(Component& owner, std::string_view functionName,
                               std::function<void()> callback) {
    // Wrapped to take the event and ignore it, so the table stores one callback type.
    Register(owner, functionName, [cb = std::move(callback)](const AnimationEvent&) { cb(); });
}

void AnimationEvents::Register(Component& owner, std::string_view functionName,
                               std::function<void(const AnimationEvent&)> callback) {
    entries_.push_back(
        std::make_unique<Entry>(Entry{Ref<Component>(&owner), NameHash(functionName), std::move(callback)}));
}

void AnimationEvents::Unregister(Component& owner) {
    for (auto& e : entries_)
        if (e->owner.get() == &owner) e->owner.Reset();
    if (dispatching_ == 0) std::erase_if(entries_, [](const auto& e) { return !e->owner; });
}

int AnimationEvents::Dispatch(const AnimationEvent& event) {
    int ran = 0;
    ++dispatching_;
    // Entries registered by a receiver wait for the next event.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference is to the boxed entry, so it survives the vector growing inside the
        // callback.
        Entry& e = *entries_[i];
        if (e.functionHash != event.functionHash || !e.owner) continue;
        e.callback(event);
        ++ran;
    }
    // Receivers may dispatch again; the outermost call does the erasing, so entries_ cannot shrink
    // under an outer loop.
    if (--dispatching_ == 0) std::erase_if(entries_, [](const auto& e) { return !e->owner; });
    return ran;
}

}  // namespace engine
