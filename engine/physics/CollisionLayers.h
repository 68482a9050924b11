#pragma once
// Named layers (the index an object carries in Object::Layer) and which pairs of layers collide.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class CollisionLayers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kVehicles = 8;

    CollisionLayers();

    const std::string& Name(int layer) const; // throws std::out_of_range
    void SetName(int layer, std::string name);
    int IndexOf(std::string_view name) const; // -1 when no layer has that name
    // Mask of the named layers; throws std::invalid_argument naming an unknown layer.
    std::uint32_t Mask(std::initializer_list<std::string_view> names) const;
    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);

    // Objects with a layer outside 0 … 31 count as "Default".
    static int Clamp(int layer) { return layer >= 0 && layer < kCount ? layer : kDefault; }
    static std::uint32_t Bit(int layer) { return 1u << Clamp(layer); }

private:
    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> matrix_;
};

} // namespace engine
