#pragma once
// One cached instance per component type. When nothing is cached, or the cached object has been
// destroyed, finds the first active object of the type among the loaded scenes. Never creates one.
// The cache belongs to the current engine, so another engine's objects are never returned.
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace game {

template <class T>
class Singleton {
public:
    static T* instance() {
        if (!engine::Engine::HasCurrent()) return nullptr;
        T* cached = Cache().get();
        if (cached) return cached;
        T* found = engine::Engine::Current().FindObjectOfType<T>();
        Cache().Reset(found);
        return found;
    }

private:
    static engine::Ref<T>& Cache() { return engine::PerEngine<engine::Ref<T>, Singleton>(); }
};

}  // namespace game
