/*
 * Owns a scene's game objects: creates them, finds them by name and hands one over on release.
 * Objects made before activation have their active state refreshed again by Activate, which starts
 * from the objects without a parent.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    // Children first would be tidier, but GameObject's destructor detaches both ways.
    objects_.clear();
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
    GameObject* go = objects_.back().get();
    if (parent) go->transform().SetParent(parent);
    go->RefreshActiveInHierarchy();
    return go;
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name == name && !o->destroyRequested()) return o.get();
    return nullptr;
}

void Scene::Activate() {
    activated_ = true;
    const size_t count = objects_.size();
    std::vector<GameObject*> roots;
    for (size_t i = 0; i < count; ++i)
        if (!objects_[i]->transform().parent()) roots.push_back(objects_[i].get());
    // The roots are gathered beforehand because game code run by a refresh may add objects and
    // reallocate the list.
    for (auto* r : roots) r->RefreshActiveInHierarchy();
}

std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [go](auto& p) { return p.get() == go; });
    // An object this scene does not hold gives null, and the list stays as it was.
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

}  // namespace engine
