#pragma once
// Smooth deterministic noise over the map for the lie of the land and the patches of ground: value
// noise on a square lattice, eased between lattice points so its slope is continuous.
#include <cstdint>

namespace game::terrain {

// 0..1 at (x, z) metres, features about `wavelength` metres across; `seed` picks an unrelated field.
float ValueNoise(float x, float z, float wavelength, std::uint32_t seed);
// The same noise repeating every `period` wavelengths along both axes, for pictures that tile.
float TilingValueNoise(float x, float z, float wavelength, std::int32_t period, std::uint32_t seed);
// The lattice the noise is eased between: a value 0..1 for each whole (x, z), unrelated to its
// neighbours' (grit, sparkle).
float LatticeValue(std::int32_t x, std::int32_t z, std::uint32_t seed);

// The steepest slope ValueNoise can have, per unit of its 0..1 range, for a given wavelength.
inline constexpr float kNoiseSlopePerWavelength = 1.875f * 1.5f; // quintic easing, both axes at once

} // namespace game::terrain
