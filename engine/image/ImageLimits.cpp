/*
 * Compares byte counts and picture dimensions with the configured bounds and throws ImageError on
 * the first one broken. Returning normally means the figures passed.
 */
#include "engine/image/ImageLimits.h"

#include <fmt/format.h>

#include "engine/image/ImageError.h"

namespace engine::image {

namespace {
[[noreturn]] void tooLarge(const std::string& message) {
    throw ImageError(ImageError::Reason::TooLarge, message);
}
} // namespace

void ImageLimits::checkInputBytes(std::uintmax_t bytes) const {
    if (bytes > maxInputBytes)
        tooLarge(fmt::format("image data too large: {} bytes exceeds {} bytes", bytes, maxInputBytes));
}

void ImageLimits::checkDimensions(std::uint64_t width, std::uint64_t height) const {
    // A zero side counts as damage, not as a size problem, so it gets Corrupt.
    if (width == 0 || height == 0)
        throw ImageError(ImageError::Reason::Corrupt,
                         fmt::format("image has no pixels: {}x{}", width, height));
    // The sides are tested before the area. With the defaults, 8192x8192 is exactly 67108864
    // pixels and passes, while 8193x1 fails on width alone.
    if (width > static_cast<std::uint64_t>(maxWidth) || height > static_cast<std::uint64_t>(maxHeight))
        tooLarge(fmt::format("image too large: {}x{} exceeds {}x{}", width, height, maxWidth, maxHeight));
    // Both factors are at most 2^32 here, so the product cannot overflow 64 bits.
    if (width * height > maxPixels)
        tooLarge(fmt::format("image too large: {}x{} is {} pixels, more than {}", width, height,
                             width * height, maxPixels));
}

} // namespace engine::image
