#pragma once
// JPEG reading for players' photos: grey, YCbCr, RGB, CMYK and YCCK JPEGs, baseline or progressive,
// decode to RGBA8 (alpha 255). A damaged or truncated file is an error, never a half-grey picture.
#include <cstdint>
#include <span>

#include "engine/image/Image.h"
#include "engine/image/ImageLimits.h"

namespace engine::image {

// True when the bytes start with the JPEG start-of-image marker.
bool IsJpeg(std::span<const std::uint8_t> bytes);

// Throws ImageError; the limits are checked against the frame header before anything is allocated
// for the pixels.
Image DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});

} // namespace engine::image
