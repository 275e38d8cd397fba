#pragma once
// Base of every behaviour. The engine calls the virtual callbacks in the host-engine order:
// Awake and OnEnable when its object becomes active the first time, Start once before the first
// Update, OnDisable/OnEnable on every activation change, OnDestroy at the end of the frame of Destroy.
#include <functional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy of an activated scene.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs `action` once `frames` frames from now (1 = next frame), unless the component is destroyed
    // or its object deactivated first.
    void RunAfterFrames(int frames, std::function<void()> action);

    // Keeps a subscription until the component becomes inactive.
    void KeepWhileActive(Connection c) { activeConnections_.push_back(std::move(c)); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    void DropActiveConnections() { activeConnections_.clear(); }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    std::vector<Connection> activeConnections_;
};

}  // namespace engine
