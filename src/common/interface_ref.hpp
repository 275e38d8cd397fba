#pragma once
// engine::Ref for an interface: null once the object that implements it is destroyed. Set from
// the implementing object itself, whose class the holder need not know.
#include <cstddef>

#include "engine/core/object.hpp"

namespace game {

template <class I>
class InterfaceRef {
public:
    template <class T>
    void Reset(T* target) {
        object_.Reset(target);
        implementer_ = target;
    }
    void Reset(std::nullptr_t = nullptr) {
        object_.Reset();
        implementer_ = nullptr;
    }

    I* get() const { return object_.get() ? implementer_ : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::Ref<engine::Object> object_;
    I* implementer_ = nullptr;
};

}  // namespace game
