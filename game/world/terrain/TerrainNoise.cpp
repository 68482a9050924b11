/*
 * Value noise over a square lattice: hash the four corners of the cell around a point, then blend
 * them, first along x, then along z. Both public noise functions share one routine and differ only
 * in the period, where zero means no repeat. Nothing is stored, so equal arguments give equal
 * results in whatever order points are asked for.
 */
#include "game/world/terrain/TerrainNoise.h"

#include <cmath>

namespace game::terrain {

namespace {
float ease(float t) {
    // Slope is zero at t = 0 and t = 1, so neighbouring cells meet without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Lattice indices wrapped into 0 .. period - 1; a period of 0 does not wrap.
std::int32_t wrapped(std::int32_t i, std::int32_t period) {
    // The second modulo handles negatives: with period 4, -1 % 4 is -1, plus 4 is 3, so -1 lands
    // on 3.
    return period > 0 ? ((i % period) + period) % period : i;
}

float noise(float x, float z, float wavelength, std::int32_t period, std::uint32_t seed) {
    float fx = x / wavelength, fz = z / wavelength;
    // Floor, not a plain cast, keeps cells even below zero: -0.25 belongs to cell -1 with fraction
    // 0.75, where truncation would give cell 0.
    float cx = std::floor(fx), cz = std::floor(fz);
    auto ix = static_cast<std::int32_t>(cx), iz = static_cast<std::int32_t>(cz);
    float tx = ease(fx - cx), tz = ease(fz - cz);
    auto at = [&](std::int32_t i, std::int32_t j) { return LatticeValue(wrapped(i, period), wrapped(j, period), seed); };
    float a = at(ix, iz), b = at(ix + 1, iz);
    float c = at(ix, iz + 1), d = at(ix + 1, iz + 1);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * tz;
}
} // namespace

float LatticeValue(std::int32_t x, std::int32_t z, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(z) * 0xd8163841u ^
                      seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffffu);
}

float ValueNoise(float x, float z, float wavelength, std::uint32_t seed) {
    return noise(x, z, wavelength, 0, seed);
}

float TilingValueNoise(float x, float z, float wavelength, std::int32_t period, std::uint32_t seed) {
    return noise(x, z, wavelength, period, seed);
}

} // namespace game::terrain
