#pragma once
// A cast from a component to T that remembers, per dynamic type, whether that type is a T. The finds
// and the frame gathering test thousands of components every frame, and a failing dynamic_cast walks
// the class tree comparing type names each time; this asks it once per type.
#include <type_traits>
#include <typeinfo>
#include <unordered_map>


namespace engine {

class Component;

// C stays a parameter so that Component need only be complete where a cast is made.
template <typename T, typename C = Component> T* ComponentCast(C* c) {
    if (!c) return nullptr;
    if constexpr (!std::is_base_of_v<C, std::remove_cv_t<T>>) {
        return dynamic_cast<T*>(c); // an interface beside Component: a cross cast
    } else {
        // Keyed by the type's own descriptor; should a type ever have two, each entry is still right.
        thread_local std::unordered_map<const std::type_info*, bool> isT;
        const std::type_info* type = &typeid(*c);
        auto known = isT.find(type);
        if (known == isT.end()) known = isT.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
        return known->second ? static_cast<T*>(c) : nullptr;
    }
}

template <typename T, typename C = Component> const T* ComponentCast(const C* c) {
    return ComponentCast<const T>(const_cast<C*>(c));
}

} // namespace engine
