/*
 * Defines an object that holds its transform by value, owns its components, and only points at its
 * scene. AddComponent builds a component and hands it to Attach, which may run its first callbacks
 * before the caller receives the pointer. The lookup templates test components with dynamic_cast,
 * pass over those marked for destruction, and follow the transform links to reach parents or
 * children.
 */
#pragma once
// A named object in a scene with a transform and owned components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31, used by collision filtering and ray-cast masks

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move below empties c. The object keeps ownership, so the caller must
        // not delete the returned pointer.
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // The first match in order of attachment wins, and T may be a base class or an interface
        // because the test is a dynamic_cast.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        // The walk starts at this object, so its own component is preferred over an ancestor's.
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        // The search is depth-first: this object, then each child's whole subtree in turn.
        // Inactive objects are searched too.
        if (auto* c = GetComponent<T>()) return c;
        for (auto* child : transform_.children())
            if (auto* c = child->gameObject().GetComponentInChildren<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Moves the object (a root) to another scene, e.g. the persistent one.
    void MoveToScene(Scene& target);

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    void RefreshActiveInHierarchy();
    void ApplyActivation(bool nowActive);
    void RemoveDestroyedComponents();

    Transform transform_;
    // Not owned, and a pointer rather than a reference because MoveToScene redirects it.
    Scene* scene_;
    bool activeSelf_ = true;
    // Cached result of RefreshActiveInHierarchy. It starts false, so the first refresh that finds
    // the object active counts as a change and runs the callbacks.
    bool activeInHierarchy_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete GameObject type.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
