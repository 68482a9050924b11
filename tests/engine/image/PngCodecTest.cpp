/*
 * Tests PNG encoding and decoding. Round trips and hand-written pictures of the different colour
 * types must give exact RGBA8 pixels, since PNG is lossless. Other tests take a good file and
 * damage it, split its image data or attach text, repairing checksums where the decoder should get
 * past them. Limits are tried on files that hold just a header, so a refusal shows that the size
 * was judged before any image data was needed.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/image/ImageError.h"
#include "engine/image/PngCodec.h"
#include "tests/engine/image/ImageErrorCapture.h"
#include "tests/engine/image/ImageFixtures.h"
#include "tests/engine/image/PngChunks.h"

namespace engine::image {
namespace {

using imagefixtures::Gradient;
using imagefixtures::PngPicture;
using imagefixtures::WritePng;
using Bytes = std::vector<std::uint8_t>;
using Reason = ImageError::Reason;

TEST(PngCodec, RoundTripKeepsEveryPixelAndTheNativeSize) {
    // Gradient varies alpha too: in the 300x2 picture the pixel at x = 255, y = 1 has alpha 0 but
    // red 217, so colour under full transparency has to survive as well.
    for (auto [w, h] : {std::pair{1, 1}, {3, 5}, {64, 17}, {300, 2}}) {
        const Image original = Gradient(w, h);
        const Bytes png = EncodePng(original);
        EXPECT_TRUE(IsPng(png));
        EXPECT_EQ(DecodePng(png), original) << w << "x" << h;
    }
}

TEST(PngCodec, EncodeRefusesImagesThatDoNotHoldTogether) {
    // A default image has no size, and the other holds 63 of the 64 bytes that 4x4 needs.
    Image empty;
    Image shortBuffer = Gradient(4, 4);
    shortBuffer.pixels.pop_back();
    for (const Image* image : {&empty, &shortBuffer})
        EXPECT_EQ(imagefixtures::ErrorOf([&] { EncodePng(*image); }).reason(), Reason::InvalidImage);
}

struct ColourCase {
    const char* name;
    PngPicture picture;
    Bytes expected; // RGBA8 of every pixel
};

std::vector<ColourCase> colourCases() {
    // Samples are packed from the high bit down: 10110000 gives white, black, white, white and
    // four black pixels.
    PngPicture grey1{8, 1, 0, 1, false, {0b10110000}};
    // The sample equal to the key 7 keeps its grey value and gets alpha 0; the others stay opaque.
    PngPicture grey8Key{3, 1, 0, 8, false, {0, 7, 255}, {}, {}, std::array<std::uint16_t, 3>{7, 0, 0}};
    // The 16-bit samples repeat their byte, as in 0x8080, so scaling to 8 bits and dropping the
    // low byte both give 128. The expected values do not depend on the rounding used.
    PngPicture grey16{3, 1, 0, 16, false, {0x00, 0x00, 0x80, 0x80, 0xFF, 0xFF}};
    PngPicture greyAlpha{2, 1, 4, 8, false, {100, 50, 200, 255}};
    // The one byte holds the indices 0, 1, 2 and 3 in two bits each. Alpha is given for the first
    // two colours, so the last two must come out opaque.
    PngPicture palette2{
        4,         1, 3, 2, false, {0b00011011}, {{{255, 0, 0}}, {{0, 255, 0}}, {{0, 0, 255}}, {{9, 9, 9}}},
        {255, 128}};
    PngPicture rgbKey{2, 1, 2, 8, false, {1, 2, 3, 4, 5, 6}, {}, {}, std::array<std::uint16_t, 3>{4, 5, 6}};
    PngPicture rgb16{1, 1, 2, 16, false, {0xFF, 0xFF, 0x80, 0x80, 0x00, 0x00}};
    PngPicture rgba16{1, 1, 6, 16, false, {0x00, 0x00, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0x80}};
    return {
        {"grey 1-bit", grey1, {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                               0,   0,   0,   255, 0, 0, 0, 255, 0,   0,   0,   255, 0,   0,   0,   255}},
        {"grey 8-bit with transparent key", grey8Key, {0, 0, 0, 255, 7, 7, 7, 0, 255, 255, 255, 255}},
        {"grey 16-bit", grey16, {0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255}},
        {"grey with alpha", greyAlpha, {100, 100, 100, 50, 200, 200, 200, 255}},
        {"palette 2-bit with alpha",
         palette2,
         {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 9, 9, 9, 255}},
        {"RGB with transparent key", rgbKey, {1, 2, 3, 255, 4, 5, 6, 0}},
        {"RGB 16-bit", rgb16, {255, 128, 0, 255}},
        {"RGBA 16-bit", rgba16, {0, 255, 128, 128}},
    };
}

TEST(PngCodec, DecodesEveryColourTypeToRgba8) {
    for (const ColourCase& c : colourCases()) {
        const Image image = DecodePng(WritePng(c.picture));
        EXPECT_EQ(image.width, c.picture.width) << c.name;
        EXPECT_EQ(image.height, c.picture.height) << c.name;
        EXPECT_EQ(image.pixels, c.expected) << c.name;
    }
}

TEST(PngCodec, DecodesInterlacedPictures) {
    // 13x7 does not fill the 8x8 interlacing grid, so the passes have uneven sizes. The rows are
    // passed in normal order and the encoder rearranges them.
    const Image original = Gradient(13, 7);
    const Bytes png = WritePng({13, 7, 6, 8, true, original.pixels});
    EXPECT_EQ(DecodePng(png), original);
}

TEST(PngCodec, MetadataChunkLimitsLeaveLargeImageDataAlone) {
    // Noise does not compress: over 8 MiB of image data, in one chunk or in thousands.
    Image noise;
    noise.width = 1600;
    noise.height = 1400;
    // 1600 * 1400 * 4 is 8,960,000 bytes, somewhat above 8 MiB (8,388,608).
    noise.pixels.resize(noise.stride() * 1400);
    std::uint32_t seed = 12345;
    // Takes the top byte of the generator state because its low bits repeat after short periods
    // and would compress.
    for (auto& b : noise.pixels)
        b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    const Bytes png = EncodePng(noise);
    // A piece size as large as the whole file puts the image data into one chunk; 4096 below makes
    // over two thousand.
    const Bytes single = imagefixtures::WithIdatChunksOf(png, png.size());
    // Stops the test if the data did compress, as the decode would then prove nothing about large
    // chunks.
    ASSERT_GT(single.size(), std::size_t{8} << 20);
    EXPECT_EQ(DecodePng(single), noise);
    EXPECT_EQ(DecodePng(imagefixtures::WithIdatChunksOf(png, 4096)), noise);
}

TEST(PngCodec, RefusesACompressedTextBombButKeepsOrdinaryText) {
    const Image original = Gradient(4, 4);
    PngPicture picture{4, 4, 6, 8, false, original.pixels};
    picture.commentBytes = 1000;
    EXPECT_EQ(DecodePng(WritePng(picture)), original);
    picture.commentBytes = std::size_t{20} << 20; // 20 MiB of text in about 20 KiB of file
    // The picture is still 4x4, so TooLarge must come from the expanded text and not from the
    // dimensions.
    EXPECT_EQ(imagefixtures::ErrorOf([&] { DecodePng(WritePng(picture)); }).reason(), Reason::TooLarge);
}

struct DamageCase {
    const char* name;
    Bytes bytes;
    Reason reason;
};

std::vector<DamageCase> damageCases() {
    const Bytes good = EncodePng(Gradient(40, 30));
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + n); };
    // Changes one byte. Without repair the chunk checksum no longer matches; with repair it does,
    // and the fault has to be found in the compressed data behind it.
    auto flipped = [&](std::size_t at, bool repair) {
        Bytes b = good;
        b[at] ^= 0x5A;
        if (repair) pngchunks::RepairChecksums(b);
        return b;
    };
    Bytes badDepth = good;
    // The bit depth follows the 8-byte signature, 8 bytes of length and type, and 8 bytes of width
    // and height. PNG allows 1, 2, 4, 8 and 16; the repaired checksum makes the depth the sole
    // fault.
    badDepth[24] = 3;
    pngchunks::RepairChecksums(badDepth);
    // Byte 18 belongs to the width: flipping it turns 40 into 23080, beyond the default limit.
    // Expecting Corrupt there means the checksum is checked before the size. The zero-width header
    // has a correct checksum, so its size alone is at fault.
    return {
        {"empty", {}, Reason::UnknownFormat},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, Reason::UnknownFormat},
        {"signature only", cut(8), Reason::Corrupt},
        {"cut inside the header", cut(20), Reason::Corrupt},
        {"cut inside the image data", cut(good.size() / 2), Reason::Corrupt},
        {"image data checksum wrong", flipped(good.size() / 2, false), Reason::Corrupt},
        {"image data damaged, checksum matching", flipped(good.size() / 2, true), Reason::Corrupt},
        {"header checksum wrong", flipped(18, false), Reason::Corrupt},
        {"bit depth 3", badDepth, Reason::Corrupt},
        {"zero width", imagefixtures::PngHeaderOnly(0, 10), Reason::Corrupt},
    };
}

TEST(PngCodec, RefusesTruncatedAndDamagedData) {
    for (const DamageCase& c : damageCases()) {
        const ImageError e = imagefixtures::ErrorOf([&] { DecodePng(c.bytes); });
        EXPECT_EQ(e.reason(), c.reason) << c.name << ": " << e.what();
    }
}

TEST(PngCodec, RefusesOversizedPicturesFromTheHeaderAlone) {
    // The files hold no image data: a decoder that allocated first would fail later, as Corrupt.
    struct Case {
        std::uint32_t width, height;
        ImageLimits limits;
        std::string message;
    };
    // 0x7FFFFFFF is the largest side PNG permits, and its square does not fit in 32 bits.
    // 8192x8192 meets the side limits exactly, so the pixel count decides. In the last case only
    // the width limit is set and the height keeps its default of 8192.
    const Case cases[] = {
        {20000, 20000, {}, "image too large: 20000x20000 exceeds 8192x8192"},
        {9000, 1, {}, "image too large: 9000x1 exceeds 8192x8192"},
        {0x7FFFFFFF, 0x7FFFFFFF, {}, "image too large: 2147483647x2147483647 exceeds 8192x8192"},
        {8192,
         8192,
         {.maxPixels = 1000000},
         "image too large: 8192x8192 is 67108864 pixels, more than 1000000"},
        {17, 10, {.maxWidth = 16}, "image too large: 17x10 exceeds 16x8192"},
    };
    for (const Case& c : cases) {
        const ImageError e = imagefixtures::ErrorOf(
            [&] { DecodePng(imagefixtures::PngHeaderOnly(c.width, c.height), c.limits); });
        EXPECT_EQ(e.reason(), Reason::TooLarge);
        EXPECT_EQ(e.what(), c.message);
    }
}

TEST(PngCodec, PerCallLimitsAllowUpToTheirBounds) {
    const Bytes png = EncodePng(Gradient(16, 10));
    // The limits equal the picture's own values, 16 * 10 = 160 pixels, so reaching a bound is
    // allowed. One byte less than the file size is then enough to refuse it.
    EXPECT_EQ(DecodePng(png, {.maxWidth = 16, .maxHeight = 10, .maxPixels = 160}).width, 16);
    const ImageError e = imagefixtures::ErrorOf([&] { DecodePng(png, {.maxInputBytes = png.size() - 1}); });
    EXPECT_EQ(e.reason(), Reason::TooLarge);
    EXPECT_EQ(e.what(), "image data too large: " + std::to_string(png.size()) + " bytes exceeds " +
                            std::to_string(png.size() - 1) + " bytes");
}

} // namespace
} // namespace engine::image
