#pragma once
// Weak references between scene objects and components. A reference reads as empty from the moment
// its target is destroyed (not only when the memory goes), so a late call on a destroyed object is a
// null check away from being dropped; dereferencing an empty reference throws.
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

// Shared between an object and every reference to it; outlives the object.
struct Life {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Life>;

class EmptyReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            life_ = target->lifeToken();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw EmptyReference(std::string("empty reference to ") + typeid(T).name());
        return *p;
    }
    T* ptr_ = nullptr;
    LifeToken life_;
};

} // namespace engine
