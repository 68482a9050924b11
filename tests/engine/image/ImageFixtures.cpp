/*
 * Builds the encoded pictures and raw pixels that the image tests feed to the code under test.
 * PNGs go through libspng, or are put together chunk by chunk where a test needs a layout or
 * header that the encoder would not give; JPEGs go through libjpeg into memory. The chunk helpers
 * split a PNG into type and data and write chunks back with fresh lengths and checksums. The
 * gradients depend on nothing but the size, so a test can compute its expected picture again.
 */
#include "tests/engine/image/ImageFixtures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include <jpeglib.h>
#include <spng.h>

#include "tests/engine/image/PngChunks.h"

namespace imagefixtures {

namespace {

// Deleter for the encoder context, so that it is released even when check throws halfway through
// WritePng.
struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

// Turns a non-zero libspng code into a std::runtime_error. ErrorOf catches ImageError alone, so a
// fixture that fails to build cannot pass for the decoder error a test expects.
void check(int rc, const char* what) {
    if (rc) throw std::runtime_error(std::string(what) + ": " + spng_strerror(rc));
}

// Writes the palette first because the alpha list refers to its entries by position. The palette
// may hold at most 256 colours, the size of the array in spng_plte.
void setTransparency(spng_ctx* ctx, const PngPicture& picture) {
    if (!picture.palette.empty()) {
        spng_plte plte{};
        plte.n_entries = static_cast<std::uint32_t>(picture.palette.size());
        for (std::size_t i = 0; i < picture.palette.size(); ++i)
            plte.entries[i] = {picture.palette[i][0], picture.palette[i][1], picture.palette[i][2], 255};
        check(spng_set_plte(ctx, &plte), "plte");
    }
    if (!picture.paletteAlpha.empty() || picture.key) {
        // Colour type 0 takes its key from gray and type 2 from red, green and blue, so the first
        // key value goes to both gray and red. An alpha list shorter than the palette leaves the
        // remaining entries opaque.
        spng_trns trns{};
        if (picture.key)
            trns.gray = trns.red = (*picture.key)[0], trns.green = (*picture.key)[1],
            trns.blue = (*picture.key)[2];
        trns.n_type3_entries = static_cast<std::uint32_t>(picture.paletteAlpha.size());
        std::copy(picture.paletteAlpha.begin(), picture.paletteAlpha.end(), trns.type3_alpha);
        check(spng_set_trns(ctx, &trns), "trns");
    }
}

struct Chunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// Starts behind the 8-byte signature; the 12 extra bytes of a chunk are its length, type and
// checksum. A 13-byte IHDR thus takes 25 bytes and the next chunk starts at 33. Lengths are used
// as found, so the input must be a whole, well-formed PNG.
std::vector<Chunk> splitChunks(const std::vector<std::uint8_t>& png) {
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = pngchunks::ReadU32(png.data() + at);
        const auto* data = png.data() + at + 8;
        chunks.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8), {data, data + length}});
        at += 12 + length;
    }
    return chunks;
}

void appendChunk(std::vector<std::uint8_t>& png, const std::string& type,
                 const std::vector<std::uint8_t>& data) {
    const std::size_t at = png.size();
    png.resize(at + 12 + data.size());
    pngchunks::WriteU32(png.data() + at, static_cast<std::uint32_t>(data.size()));
    std::memcpy(png.data() + at + 4, type.data(), 4);
    if (!data.empty()) std::memcpy(png.data() + at + 8, data.data(), data.size());
    // The checksum covers type and data but not the length, and is computed from the bytes just
    // copied into png, so it has to come last.
    pngchunks::WriteU32(png.data() + at + 8 + data.size(),
                        pngchunks::Crc32(png.data() + at + 4, data.size() + 4));
}

const std::vector<std::uint8_t> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

} // namespace

std::vector<std::uint8_t> WritePng(const PngPicture& picture) {
    std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(picture.width);
    ihdr.height = static_cast<std::uint32_t>(picture.height);
    ihdr.bit_depth = picture.bitDepth;
    ihdr.color_type = picture.colorType;
    ihdr.interlace_method = picture.interlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE;
    check(spng_set_ihdr(ctx.get(), &ihdr), "ihdr");
    setTransparency(ctx.get(), picture);
    // Declared outside the block so that the letters text.text points at still exist when the
    // image is encoded.
    std::string comment(picture.commentBytes, 'a');
    if (!comment.empty()) {
        spng_text text{};
        std::strcpy(text.keyword, "Comment");
        text.type = SPNG_ZTXT;
        text.length = comment.size();
        text.text = comment.data();
        check(spng_set_text(ctx.get(), &text, 1), "text");
    }
    void* rows = const_cast<std::uint8_t*>(picture.rows.data());
    check(spng_encode_image(ctx.get(), rows, picture.rows.size(), SPNG_FMT_RAW, SPNG_ENCODE_FINALIZE),
          "encode");
    std::size_t length = 0;
    int rc = 0;
    // The finished buffer belongs to the caller and came from malloc, hence std::free; the return
    // value copies it before it is released.
    std::unique_ptr<std::uint8_t, decltype(&std::free)> out(
        static_cast<std::uint8_t*>(spng_get_png_buffer(ctx.get(), &length, &rc)), &std::free);
    check(rc, "buffer");
    return {out.get(), out.get() + length};
}

// Holds the image data back until IEND and then writes it in pieces: 10000 bytes with size 4096
// become chunks of 4096, 4096 and 1808. Other chunks keep their order but end up ahead of the
// image data. The size must be above zero, since the loop advances by it.
std::vector<std::uint8_t> WithIdatChunksOf(const std::vector<std::uint8_t>& png, std::size_t size) {
    std::vector<std::uint8_t> out = kSignature;
    std::vector<std::uint8_t> idat;
    for (const Chunk& c : splitChunks(png)) {
        if (c.type == "IDAT") {
            idat.insert(idat.end(), c.data.begin(), c.data.end());
            continue;
        }
        for (std::size_t at = 0; c.type == "IEND" && at < idat.size(); at += size) {
            const auto end = idat.begin() + static_cast<std::ptrdiff_t>(std::min(idat.size(), at + size));
            appendChunk(out, "IDAT", {idat.begin() + static_cast<std::ptrdiff_t>(at), end});
        }
        appendChunk(out, c.type, c.data);
    }
    return out;
}

std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = kSignature;
    // The last three bytes stay zero: standard compression, standard filtering, no interlacing.
    std::vector<std::uint8_t> ihdr(13);
    pngchunks::WriteU32(ihdr.data(), width);
    pngchunks::WriteU32(ihdr.data() + 4, height);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 6; // RGBA
    appendChunk(out, "IHDR", ihdr);
    appendChunk(out, "IEND", {});
    return out;
}

std::vector<std::uint8_t> WriteJpeg(const JpegPicture& picture) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors); // a fixture that fails to encode may end the test run
    jpeg_create_compress(&cinfo);
    // With a null buffer libjpeg allocates the output itself and may replace it as it grows.
    // Destroying the compressor does not release it, so it is freed by hand below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width);
    cinfo.image_height = static_cast<JDIMENSION>(picture.height);
    cinfo.input_components = picture.components;
    cinfo.in_color_space = picture.components == 1   ? JCS_GRAYSCALE
                           : picture.components == 4 ? JCS_CMYK
                                                     : JCS_RGB;
    // The defaults depend on the input colour space and overwrite earlier settings, so quality and
    // progression have to be set after this call.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, picture.quality, TRUE);
    if (picture.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t stride = static_cast<std::size_t>(picture.width) * picture.components;
    while (cinfo.next_scanline < cinfo.image_height) {
        // jpeg_write_scanlines advances next_scanline, which both picks the row and ends the loop.
        JSAMPROW row = const_cast<std::uint8_t*>(picture.samples.data()) + cinfo.next_scanline * stride;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Finishing flushes the last bytes and stores the final buffer and size, so neither may be
    // read earlier.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

engine::image::Image Gradient(int width, int height) {
    engine::image::Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(image.stride() * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            // The divisor is at least 1, so a picture one pixel wide or high does not divide by
            // zero. At width 12, red runs from 0 through 23 to 255.
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(width - 1, 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(height - 1, 1));
            // Blue wraps: x + y = 36 gives 252, and 37 gives 259, stored as 3.
            p[2] = static_cast<std::uint8_t>((x + y) * 7);
            p[3] = static_cast<std::uint8_t>(255 - (x * y) % 256);
        }
    return image;
}

std::vector<std::uint8_t> GradientRgb(int width, int height) {
    const engine::image::Image image = Gradient(width, height);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    // Red and green come from Gradient, but blue is a constant 128: the wrapping blue has sharp
    // edges that JPEG would smear, spoiling comparisons with a small tolerance.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        rgb.insert(rgb.end(), {image.pixels[i], image.pixels[i + 1], static_cast<std::uint8_t>(128)});
    return rgb;
}

} // namespace imagefixtures
