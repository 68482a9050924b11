#include "game/world/terrain/TerrainNoise.h"

#include <cmath>

namespace game::terrain {

namespace {
float lattice(std::int32_t x, std::int32_t z, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(z) * 0xd8163841u ^
                      seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffffu);
}

float ease(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
} // namespace

float ValueNoise(float x, float z, float wavelength, std::uint32_t seed) {
    float fx = x / wavelength, fz = z / wavelength;
    float cx = std::floor(fx), cz = std::floor(fz);
    auto ix = static_cast<std::int32_t>(cx), iz = static_cast<std::int32_t>(cz);
    float tx = ease(fx - cx), tz = ease(fz - cz);
    float a = lattice(ix, iz, seed), b = lattice(ix + 1, iz, seed);
    float c = lattice(ix, iz + 1, seed), d = lattice(ix + 1, iz + 1, seed);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * tz;
}

} // namespace game::terrain
