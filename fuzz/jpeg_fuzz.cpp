// Fuzzes the JPEG reader, reached through the format sniffing the gallery pictures go through,
// with limits smaller than a picture's so that each run stays fast.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::image;
    const ImageLimits limits{.maxWidth = 2048, .maxHeight = 2048, .maxPixels = 1u << 22};
    try {
        const Image image = DecodeImage(std::span(data, size), limits);
        if (!image.consistent() || image.empty()) std::abort();
    } catch (const ImageError&) {
    }
    return 0;
}
