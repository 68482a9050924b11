/*
 * Keeps layer names and one 32-bit row per layer, where bit b of row a says whether a and b
 * collide; SetCollides writes both rows to keep the matrix symmetric.
 */
#include "engine/physics/CollisionLayers.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

CollisionLayers::CollisionLayers() {
    names_.at(kDefault) = "Default";
    names_.at(kIgnoreRaycast) = "Ignore Raycast";
    names_.at(kVehicles) = "Vehicles";
    // Every pair collides until SetCollides clears it.
    matrix_.fill(0xFFFFFFFFu);
}

const std::string& CollisionLayers::Name(int layer) const {
    return names_.at(static_cast<std::size_t>(layer));
}

void CollisionLayers::SetName(int layer, std::string name) {
    names_.at(static_cast<std::size_t>(layer)) = std::move(name);
}

// The lowest index wins among equal names. An empty name finds nothing, as unnamed layers hold
// empty strings.
int CollisionLayers::IndexOf(std::string_view name) const {
    for (int i = 0; i < kCount; ++i)
        if (!name.empty() && names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

// Ors one bit per name: with the initial names, Default and Vehicles give 1 | 256 = 257. An empty
// list gives 0.
std::uint32_t CollisionLayers::Mask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        int index = IndexOf(name);
        if (index < 0) throw std::invalid_argument(fmt::format("no collision layer named '{}'", name));
        mask |= Bit(index);
    }
    return mask;
}

bool CollisionLayers::Collides(int a, int b) const {
    return (matrix_[static_cast<std::size_t>(Clamp(a))] & Bit(b)) != 0;
}

void CollisionLayers::SetCollides(int a, int b, bool collide) {
    auto set = [&](int row, int column) {
        auto& bits = matrix_.at(static_cast<std::size_t>(row));
        bits = collide ? (bits | Bit(column)) : (bits & ~Bit(column));
    };
    // Needed because Bit would turn a bad layer into Default and change the wrong pair.
    if (a < 0 || a >= kCount || b < 0 || b >= kCount)
        throw std::out_of_range(fmt::format("collision layers {} and {}: layers are 0 to 31", a, b));
    set(a, b);
    set(b, a);
}

} // namespace engine
