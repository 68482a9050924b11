#pragma once
// Bounds on pictures that come from outside the game (the gallery, the record file). Every decoder
// checks them against the header before it allocates anything for the pixels.
#include <cstddef>
#include <cstdint>

namespace engine::image {

struct ImageLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
    std::uint64_t maxPixels = 8192ull * 8192ull;
    std::size_t maxInputBytes = std::size_t{64} << 20;

    // Throw ImageError(TooLarge) with a message naming the offending figure.
    void checkInputBytes(std::uintmax_t bytes) const;
    void checkDimensions(std::uint64_t width, std::uint64_t height) const;
};

} // namespace engine::image
