/*
 * Draws uniform numbers from one generator; an empty range returns min without using up a draw.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends: (0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator_);
}

double Random::Range(double min, double max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<double>(min, max)(generator_);
}

} // namespace engine
