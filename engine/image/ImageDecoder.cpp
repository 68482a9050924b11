/*
 * Turns bytes or a file of unknown format into an Image. A file is read whole into memory and then
 * takes the same path as bytes handed in directly: size limit, signature test, then the matching
 * codec, which gets the same limits. Nothing is kept between calls.
 */
#include "engine/image/ImageDecoder.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "engine/image/ImageError.h"
#include "engine/image/JpegDecoder.h"
#include "engine/image/PngCodec.h"

namespace engine::image {

namespace {

[[noreturn]] void readFailed(const std::filesystem::path& path) {
    throw std::filesystem::filesystem_error("cannot read picture", path,
                                            std::make_error_code(std::errc::io_error));
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path, const ImageLimits& limits) {
    const std::uintmax_t size = std::filesystem::file_size(path); // throws when missing
    // Checked before the buffer below is allocated, so an oversized file costs only a size query.
    limits.checkInputBytes(size);
    std::ifstream in(path, std::ios::binary);
    if (!in) readFailed(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken yields fewer bytes than asked for and is refused
    // here, not decoded with a tail of zeros.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) readFailed(path);
    return bytes;
}

} // namespace

ImageFormat DetectImageFormat(std::span<const std::uint8_t> bytes) {
    if (IsPng(bytes)) return ImageFormat::Png;
    if (IsJpeg(bytes)) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

Image DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    limits.checkInputBytes(bytes.size());
    switch (DetectImageFormat(bytes)) {
    case ImageFormat::Png:
        return DecodePng(bytes, limits);
    case ImageFormat::Jpeg:
        return DecodeJpeg(bytes, limits);
    case ImageFormat::Unknown:
        break;
    }
    // Empty input has the same reason code as foreign data; only the message differs.
    if (bytes.empty()) throw ImageError(ImageError::Reason::UnknownFormat, "no image data");
    throw ImageError(ImageError::Reason::UnknownFormat,
                     "unknown image format: expected a PNG or JPEG picture");
}

Image DecodeImageFile(const std::filesystem::path& path, const ImageLimits& limits) {
    return DecodeImage(readFile(path, limits), limits);
}

} // namespace engine::image
