/*
 * Decodes a picture file under size limits and turns a decoder exception into a log line and an
 * empty result, so callers test one optional instead of catching.
 */
#include "game/menu/PickedPicture.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/image/ImageDecoder.h"
#include "game/menu/GalleryPicker.h"

namespace game {

engine::image::ImageLimits PickedPictureLimits(int maxSize) {
    engine::image::ImageLimits limits;
    limits.maxWidth = limits.maxHeight = maxSize;
    // Both edges are widened before multiplying, so a large limit cannot overflow int; an edge of
    // 1024 gives 1,048,576 pixels.
    limits.maxPixels = std::uint64_t(maxSize) * std::uint64_t(maxSize);
    limits.maxInputBytes = GalleryPicker::kMaxFileBytes;
    return limits;
}

std::optional<engine::image::Image> LoadPickedPicture(const std::string& path, int maxSize) {
    engine::image::Image picture;
    try {
        picture = engine::image::DecodeImageFile(path, PickedPictureLimits(maxSize));
    } catch (const std::exception& e) {
        engine::log::Error("Failed to load texture url:{} ({})", "file://" + path, e.what());
        return std::nullopt;
    }
    if (picture.width < 1 || picture.height < 1) return std::nullopt;
    return picture;
}

} // namespace game
