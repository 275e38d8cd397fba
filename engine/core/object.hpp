#pragma once
// Base of everything the engine owns (game objects, components) and the checked reference to it.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectLifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : token_(std::make_shared<ObjectLifeToken>()) {}
    virtual ~Object() { token_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectLifeToken>& lifeToken() const { return token_; }
    // False from the moment Destroy was requested (the object still exists until the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

protected:
    friend class Engine;
    friend class GameObject;
    bool destroyRequested_ = false;

private:
    std::shared_ptr<ObjectLifeToken> token_;
};

// A non-owning reference that reads as null once its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? static_cast<const Object*>(target)->lifeToken() : nullptr;
    }
    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLifeToken> token_;
};

}  // namespace engine
