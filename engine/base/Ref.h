#pragma once
// A reference to an object or to one of its components that can tell when the object is
// gone. Destroyed objects read as null; a Ref never dangles.

#include <memory>

namespace engine {

class Object;

struct ObjectLife {
    Object* object = nullptr;
    bool alive = true;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null Ref reads naturally
    Ref(std::shared_ptr<const ObjectLife> life, T* ptr) : life_(std::move(life)), ptr_(ptr) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The object referred to, or the one the component lives on; null once it is gone.
    Object* owner() const { return life_ && life_->alive ? life_->object : nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(life_, dynamic_cast<U*>(get()));
    }

private:
    std::shared_ptr<const ObjectLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
