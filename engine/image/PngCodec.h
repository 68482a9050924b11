#pragma once
// PNG reading and writing. Any PNG (grey, palette, RGB, with alpha or tRNS, 1 to 16 bits,
// interlaced or not) decodes to RGBA8; encoding always writes 8-bit RGBA, so a stored picture
// comes back exactly as it went in.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/image/Image.h"
#include "engine/image/ImageLimits.h"

namespace engine::image {

// True when the bytes start with the PNG signature.
bool IsPng(std::span<const std::uint8_t> bytes);

// Throws ImageError; the limits are checked against the header before the pixels are allocated.
Image DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});

// Throws ImageError(InvalidImage) for an empty image or one whose buffer does not match its size.
std::vector<std::uint8_t> EncodePng(const Image& image);

} // namespace engine::image
