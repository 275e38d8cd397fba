#pragma once
// Singleton's twin for an interface a lower folder declares and a higher folder's component
// implements: the first active component of the running engine that implements I, cached per
// engine while it lives. Lets a low piece call up without naming the class above it.
#include <type_traits>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace game {

template <class I>
class Implementer {
    static_assert(std::is_polymorphic_v<I>, "an interface has virtual functions");

public:
    static I* instance() {
        if (!engine::Engine::HasCurrent()) return nullptr;
        Cached& cached = engine::PerEngine<Cached, Implementer>();
        if (cached.component.get()) return cached.implementer;
        I* found = engine::Engine::Current().FindObjectOfType<I>();
        cached.component.Reset(dynamic_cast<engine::Component*>(found));
        cached.implementer = found;
        return found;
    }

private:
    struct Cached {
        engine::Ref<engine::Component> component;
        I* implementer = nullptr;
    };
};

}  // namespace game
