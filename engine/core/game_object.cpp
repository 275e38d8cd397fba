/*
 * Works out whether each object is effectively active and runs its components' callbacks when that
 * changes. SetActive and MoveToScene lead to RefreshActiveInHierarchy, which updates the cached
 * flag, hands a change to ApplyActivation and then descends to the children, so a parent settles
 * before they read its flag. Callbacks may change the same state midway, so the code sets its
 * flags before calling out and checks them again afterwards. Components marked destroyed stay in
 * the list until RemoveDestroyedComponents frees them.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <array>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace engine {

GameObject::GameObject(std::string name_, Scene& scene)
    : name(std::move(name_)), transform_(*this), scene_(&scene) {}

GameObject::~GameObject() {
    // No activation callbacks from here on: detach both ways by hand.
    if (transform_.parent_) std::erase(transform_.parent_->children_, &transform_);
    // Children outlive this object as far as this destructor goes, so their parent pointers are
    // cleared rather than left dangling.
    for (auto* child : transform_.children_) child->parent_ = nullptr;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* p = transform_.parent();
    // Reads the parent's cached flag instead of walking up the tree, which is right only if the
    // parent was refreshed first.
    bool want = activeSelf_ && scene_->activated() && !scene_->unloading_ && !destroyRequested_ &&
                (p ? p->gameObject().activeInHierarchy_ : true);
    if (want != activeInHierarchy_) {
        // Stored before the callbacks run, so that they, and any nested refresh, see the new
        // state.
        activeInHierarchy_ = want;
        ApplyActivation(want);
    }
    // Callbacks may reparent, so the children are copied first: on the stack when they are few
    // (switching a chain or a screen on and off then allocates nothing).
    const std::vector<Transform*>& now = transform_.children();
    constexpr size_t ON_STACK = 32;
    if (now.size() <= ON_STACK) {
        std::array<Transform*, ON_STACK> children;
        const size_t count = now.size();
        std::copy(now.begin(), now.end(), children.begin());
        for (size_t i = 0; i < count; ++i) children[i]->gameObject().RefreshActiveInHierarchy();
    } else {
        const std::vector<Transform*> children = now;
        for (auto* child : children) child->gameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::ApplyActivation(bool nowActive) {
    // Indexed, with the size read again each round, because a callback may attach a component and
    // reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested()) continue;
        if (nowActive) {
            if (!activeInHierarchy_) return;  // an earlier callback deactivated us
            if (!c->awoken_) {
                // Set before the call, so a nested activation from inside Awake cannot run it
                // twice.
                c->awoken_ = true;
                c->Awake();
                if (!activeInHierarchy_) return;
            }
            if (c->enabled_ && !c->onEnableCalled_) {
                c->onEnableCalled_ = true;
                c->OnEnable();
                if (!c->started_) Engine::Current().QueueStart(c);
            }
        } else if (c->onEnableCalled_) {
            // Only a component that had OnEnable gets OnDisable, which keeps the two paired.
            c->onEnableCalled_ = false;
            c->OnDisable();
            c->DropActiveConnections();
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // Owner and registration are in place before Awake, which may rely on both.
    Engine::Current().RegisterComponent(raw);
    // On an inactive object Awake waits for the first ApplyActivation that turns it on.
    if (!activeInHierarchy_) return;
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have deactivated the object, disabled or destroyed this component, or already had
    // it enabled through a nested refresh.
    if (activeInHierarchy_ && raw->enabled_ && !raw->onEnableCalled_ && !raw->destroyRequested()) {
        raw->onEnableCalled_ = true;
        raw->OnEnable();
        Engine::Current().QueueStart(raw);
    }
}

void GameObject::RemoveDestroyedComponents() {
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->destroyRequested(); });
}

void GameObject::MoveToScene(Scene& target) {
    if (&target == scene_) return;
    transform_.SetParent(nullptr);
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Must come before scene_ changes, since the old scene is the one that gives up ownership.
        target.objects_.push_back(go->scene_->Release(go));
        go->scene_ = &target;
        for (auto* child : go->transform_.children()) stack.push_back(&child->gameObject());
    }
    // Done once the whole subtree has moved, so no child is judged by the scene it left.
    RefreshActiveInHierarchy();
}

}  // namespace engine
