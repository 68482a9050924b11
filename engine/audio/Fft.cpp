/*
 * Puts the values into bit-reversed order, then merges transforms of length 2, 4, 8 and so on in
 * place until one covers the whole span; the result is not scaled, so n values of 1 give n in bin
 * 0.
 */
#include "engine/audio/Fft.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

void reorderByReversedBits(std::span<std::complex<float>> values) {
    const std::size_t n = values.size();
    // j is i with its bits reversed: for n = 8 it runs 4, 2, 6, 1, 5, 3, 7.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Each pair comes up twice; the test keeps the second visit from undoing the swap.
        if (i < j) std::swap(values[i], values[j]);
    }
}

} // namespace

void Fft(std::span<std::complex<float>> values) {
    const std::size_t n = values.size();
    // An empty span throws too, as 0 has no bit set.
    if (!std::has_single_bit(n)) throw std::invalid_argument("FFT size must be a power of two");
    reorderByReversedBits(values);
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<float> step(static_cast<float>(std::cos(angle)),
                                       static_cast<float>(std::sin(angle)));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<float> w(1.0f, 0.0f);
            for (std::size_t k = 0; k < length / 2; ++k) {
                std::complex<float> even = values[start + k];
                std::complex<float> odd = values[start + k + length / 2] * w;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

} // namespace engine
