/*
 * Tests the entry points that take bytes or a file and pick the decoder by content. Fixtures
 * encode a small picture as PNG and JPEG, and the decoded result is compared with the source.
 * ErrorOf turns an expected ImageError into a value whose reason and text can be checked.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/image/ImageDecoder.h"
#include "engine/image/PngCodec.h"
#include "tests/engine/image/ImageErrorCapture.h"
#include "tests/engine/image/ImageFixtures.h"
#include "tests/support/TempDir.h"

namespace engine::image {
namespace {

using imagefixtures::ErrorOf;
using Bytes = std::vector<std::uint8_t>;

TEST(ImageDecoder, SniffsTheFormatAndDecodesBoth) {
    const Image picture = imagefixtures::Gradient(12, 9);
    const Bytes png = EncodePng(picture);
    const Bytes jpeg = imagefixtures::WriteJpeg({12, 9, 3, 90, false, imagefixtures::GradientRgb(12, 9)});
    EXPECT_EQ(DetectImageFormat(png), ImageFormat::Png);
    EXPECT_EQ(DetectImageFormat(jpeg), ImageFormat::Jpeg);
    EXPECT_EQ(DecodeImage(png), picture);
    // JPEG is lossy, so only the size is compared here, unlike the PNG above.
    const Image fromJpeg = DecodeImage(jpeg);
    EXPECT_EQ(fromJpeg.width, 12);
    EXPECT_EQ(fromJpeg.height, 9);
}

TEST(ImageDecoder, RefusesOtherBytesWithAClearMessage) {
    struct Case {
        Bytes bytes;
        const char* message;
    };
    // Four of the eight PNG signature bytes, or FF D8 without a third byte, are too little to name
    // a format. Empty input has its own message but the same reason.
    const Case cases[] = {
        {{}, "no image data"},
        {{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "unknown image format: expected a PNG or JPEG picture"},
        {{0x89, 'P', 'N', 'G'}, "unknown image format: expected a PNG or JPEG picture"}, // cut signature
        {{0xFF, 0xD8}, "unknown image format: expected a PNG or JPEG picture"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DetectImageFormat(c.bytes), ImageFormat::Unknown);
        const ImageError e = ErrorOf([&] { DecodeImage(c.bytes); });
        EXPECT_EQ(e.reason(), ImageError::Reason::UnknownFormat);
        EXPECT_STREQ(e.what(), c.message);
    }
}

TEST(ImageDecoder, ReadsAFileAndChecksItsSizeBeforeReading) {
    test::TempDir dir;
    const Image picture = imagefixtures::Gradient(5, 4);
    const Bytes png = EncodePng(picture);
    // The stream is a temporary, flushed and closed at the end of this statement, so the file is
    // complete before it is decoded below.
    std::ofstream(dir / "picked.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    EXPECT_EQ(DecodeImageFile(dir / "picked.png"), picture);
    // The PNG signature and header chunk alone take 33 bytes, so a limit of 10 must refuse the
    // file.
    const ImageError e = ErrorOf([&] { DecodeImageFile(dir / "picked.png", {.maxInputBytes = 10}); });
    EXPECT_EQ(e.reason(), ImageError::Reason::TooLarge);
    EXPECT_THROW(DecodeImageFile(dir / "missing.png"), std::filesystem::filesystem_error);
}

} // namespace
} // namespace engine::image
