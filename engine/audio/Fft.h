#pragma once
// An in-place radix-2 fast Fourier transform, enough for the spectrum of a short window of samples.
#include <complex>
#include <span>

namespace engine {

// `values.size()` must be a power of two (throws std::invalid_argument otherwise).
void Fft(std::span<std::complex<float>> values);

} // namespace engine
