/*
 * Decodes PNG data to RGBA8 and encodes RGBA8 images as PNG through spng. Decoding checks byte
 * size, signature and header before a spng context exists, then sizes the pixel buffer and lets
 * spng fill it. Encoding has spng write to a memory buffer, which is copied into the returned
 * vector. Contexts and that buffer are held by owning pointers, so they are released when an error
 * is thrown.
 */
#include "engine/image/PngCodec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <spng.h>

#include "engine/image/Crc32.h"
#include "engine/image/ImageError.h"

namespace engine::image {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Metadata chunks (text, colour profiles) are not needed for a picture; these bounds keep a
// compressed text bomb from costing more than a few megabytes. Pixel data is bounded separately.
constexpr std::size_t kChunkSizeLimit = std::size_t{8} << 20;
constexpr std::size_t kChunkCacheLimit = std::size_t{16} << 20;
constexpr int kChunkCountLimit = 1000;

struct ContextDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

// The encoded buffer spng hands over comes from malloc, so it needs free, not delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

Context newContext(int flags) {
    Context ctx(spng_ctx_new(flags));
    if (!ctx) throw std::bad_alloc();
    return ctx;
}

[[noreturn]] void fail(ImageError::Reason reason, const char* what, int code) {
    throw ImageError(reason, fmt::format("{}: {}", what, spng_strerror(code)));
}

// PNG stores its integers most significant byte first: 00 00 00 0D reads as 13. Assembling by
// shifts works on any host byte order and alignment.
std::uint32_t readBigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The header is checked here, before spng sees it: spng tests its size limits before the header's
// checksum (a damaged size would pass for a huge picture) and names no size in its message.
void checkHeader(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 13 + 4; // signature, length, type, fields, checksum
    // The length test must come first, because the other tests read up to byte 32. The checksum
    // covers the chunk type and fields, 4 + 13 = 17 bytes from offset 12, and is itself stored at
    // offset 29.
    const bool intact = bytes.size() >= kIhdrEnd && readBigEndian32(bytes.data() + 8) == 13 &&
                        std::memcmp(bytes.data() + 12, "IHDR", 4) == 0 &&
                        Crc32(bytes.subspan(12, 17)) == readBigEndian32(bytes.data() + 29);
    if (!intact) throw ImageError(ImageError::Reason::Corrupt, "PNG header missing or damaged");
    limits.checkDimensions(readBigEndian32(bytes.data() + 16), readBigEndian32(bytes.data() + 20));
}

void configureDecoder(spng_ctx* ctx, std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    // A negative limit cast to unsigned would turn into a huge one; raising it to 1 keeps it
    // strict.
    auto clampLimit = [](int v) { return static_cast<std::uint32_t>(std::max(v, 1)); };
    spng_set_image_limits(ctx, clampLimit(limits.maxWidth), clampLimit(limits.maxHeight));
    spng_set_chunk_limits(ctx, kChunkSizeLimit, kChunkCacheLimit);
    spng_set_option(ctx, SPNG_CHUNK_COUNT_LIMIT, kChunkCountLimit);
    // The context reads from this memory during later calls, so the bytes must outlive it.
    if (int rc = spng_set_png_buffer(ctx, bytes.data(), bytes.size()))
        fail(ImageError::Reason::Corrupt, "PNG", rc);
}

// Separates broken limits from damaged data, so that callers can tell a picture that is too big
// from a bad one.
ImageError::Reason reasonFor(int code) {
    switch (code) {
    case SPNG_EUSER_WIDTH:
    case SPNG_EUSER_HEIGHT:
    case SPNG_ECHUNK_LIMITS:
        return ImageError::Reason::TooLarge;
    default:
        return ImageError::Reason::Corrupt;
    }
}

} // namespace

bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

Image DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    limits.checkInputBytes(bytes.size());
    if (!IsPng(bytes)) throw ImageError(ImageError::Reason::UnknownFormat, "not a PNG image");
    // Has to run after IsPng, since it skips over the 8 signature bytes without testing them.
    checkHeader(bytes, limits);

    Context ctx = newContext(0);
    configureDecoder(ctx.get(), bytes, limits);
    spng_ihdr ihdr{};
    if (int rc = spng_get_ihdr(ctx.get(), &ihdr)) fail(reasonFor(rc), "PNG header unreadable", rc);

    std::size_t size = 0;
    if (int rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size))
        fail(reasonFor(rc), "PNG size unusable", rc);
    Image image;
    // The casts cannot overflow: checkHeader has already held both sides to limits that are
    // themselves ints.
    image.width = static_cast<int>(ihdr.width);
    image.height = static_cast<int>(ihdr.height);
    image.pixels.resize(size);
    // Confirms that spng's size equals width * height * 4 before it writes into the buffer.
    if (!image.consistent()) throw ImageError(ImageError::Reason::Corrupt, "PNG decoded size does not match");
    // SPNG_DECODE_TRNS applies transparency stored in a tRNS chunk; without it those pixels would
    // come out opaque.
    if (int rc = spng_decode_image(ctx.get(), image.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        fail(reasonFor(rc), "PNG decode failed", rc);
    return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (image.empty() || !image.consistent())
        throw ImageError(ImageError::Reason::InvalidImage,
                         fmt::format("cannot encode a {}x{} image with {} pixel bytes", image.width,
                                     image.height, image.pixels.size()));
    Context ctx = newContext(SPNG_CTX_ENCODER);
    // Must be set before encoding starts, as spng_get_png_buffer below depends on it.
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(image.width);
    ihdr.height = static_cast<std::uint32_t>(image.height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    if (int rc = spng_set_ihdr(ctx.get(), &ihdr))
        fail(ImageError::Reason::InvalidImage, "PNG encode failed", rc);
    // spng only reads the buffer; its signature just lacks const.
    void* pixels = const_cast<std::uint8_t*>(image.pixels.data());
    // SPNG_FMT_PNG says the pixels are already laid out as the header describes, 8-bit RGBA, and
    // SPNG_ENCODE_FINALIZE writes the closing chunk that completes the file.
    if (int rc =
            spng_encode_image(ctx.get(), pixels, image.pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
        fail(ImageError::Reason::InvalidImage, "PNG encode failed", rc);

    std::size_t length = 0;
    int rc = 0;
    // Ownership passes to the caller here; freeing the context does not free this buffer.
    std::unique_ptr<void, FreeDeleter> buffer(spng_get_png_buffer(ctx.get(), &length, &rc));
    if (!buffer) fail(ImageError::Reason::InvalidImage, "PNG encode failed", rc);
    const auto* begin = static_cast<const std::uint8_t*>(buffer.get());
    // The copy is made before the owning pointer goes out of scope and frees the original.
    return std::vector<std::uint8_t>(begin, begin + length);
}

} // namespace engine::image
