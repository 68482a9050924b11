#pragma once
// Decoding of a picture whose format is not known in advance (a file the gallery picker copied,
// bytes from the record): the signature decides between PNG and JPEG; anything else is refused.
#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/image/Image.h"
#include "engine/image/ImageLimits.h"

namespace engine::image {

enum class ImageFormat { Unknown, Png, Jpeg };

ImageFormat DetectImageFormat(std::span<const std::uint8_t> bytes);

// Throws ImageError(UnknownFormat) for bytes that are neither PNG nor JPEG.
Image DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});

// Reads and decodes a picture file. The file size is checked against the limits before it is
// read; a missing or unreadable file throws std::filesystem::filesystem_error.
Image DecodeImageFile(const std::filesystem::path& path, const ImageLimits& limits = {});

} // namespace engine::image
