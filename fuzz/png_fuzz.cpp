// Fuzzes the PNG reader with the limits a picked gallery picture gets, smaller so that each run
// stays fast. Every input is tried as given and, when that fails, again with its chunk checksums
// repaired, so that mutations reach the code behind the checksums. A picture that decodes must
// survive an encode and decode unchanged.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/image/ImageError.h"
#include "engine/image/ImageScaler.h"
#include "engine/image/PngCodec.h"
#include "tests/engine/image/PngChunks.h"

namespace {

using namespace engine::image;

const ImageLimits kLimits{.maxWidth = 2048, .maxHeight = 2048, .maxPixels = 1u << 22};

bool tryDecode(const std::vector<std::uint8_t>& bytes) {
    Image image;
    try {
        image = DecodePng(bytes, kLimits);
    } catch (const ImageError&) {
        return false;
    }
    if (!image.consistent() || DecodePng(EncodePng(image), kLimits) != image) std::abort();
    if (!ScaleToFit(image, 64, 64).consistent()) std::abort();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    if (tryDecode(bytes)) return 0;
    pngchunks::RepairChecksums(bytes);
    if (!std::equal(bytes.begin(), bytes.end(), data)) tryDecode(bytes);
    return 0;
}
