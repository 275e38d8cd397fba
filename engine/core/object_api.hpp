#pragma once
// Free functions in the host-engine style: create and destroy objects in the running engine.
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

// A new object in the scene being built, else the first loaded scene.
inline GameObject* CreateGameObject(std::string name, Transform* parent = nullptr) {
    Scene& scene = parent ? parent->gameObject().scene() : Engine::Current().activeScene();
    return scene.CreateGameObject(std::move(name), parent);
}
inline void Destroy(GameObject& go) {
    Engine::Current().Destroy(go);
}
inline void Destroy(Component& c) {
    Engine::Current().Destroy(c);
}
template <class T>
T* FindObjectOfType() {
    return Engine::Current().FindObjectOfType<T>();
}

}  // namespace engine
