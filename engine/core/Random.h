#pragma once
// The game's one source of randomness, seeded from --seed so runs can be repeated.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : generator_(seed) {}
    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // Whole number in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Real number in [min, max].
    double Range(double min, double max);
    float Range(float min, float max) { return static_cast<float>(Range(double(min), double(max))); }
    double Value() { return Range(0.0, 1.0); }

private:
    std::mt19937_64 generator_;
};

} // namespace engine
