/*
 * Tests the JPEG decoder on pictures encoded by the fixtures. Since JPEG is lossy, decoded pixels
 * are compared within a tolerance. For the refusals, helpers find markers in good files and then
 * cut, patch or repeat parts of them, so that a case differs from a valid file in one known way.
 * The expected reason tells damage, unsupported content and exceeded limits apart.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/image/JpegDecoder.h"
#include "tests/engine/image/ImageErrorCapture.h"
#include "tests/engine/image/ImageFixtures.h"

namespace engine::image {
namespace {

using imagefixtures::ErrorOf;
using imagefixtures::GradientRgb;
using imagefixtures::JpegPicture;
using imagefixtures::WriteJpeg;
using Bytes = std::vector<std::uint8_t>;
using Reason = ImageError::Reason;

// Largest difference of any colour channel from the expected RGB samples; alpha must be opaque.
int worstError(const Image& image, const Bytes& rgb) {
    int worst = 0;
    // Steps four bytes in the image and three in the samples per pixel, so rgb must hold as many
    // pixels as the image.
    for (std::size_t i = 0, j = 0; i < image.pixels.size(); i += 4, j += 3) {
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(image.pixels[i + c] - rgb[j + c]));
        // A channel can differ by at most 255, so 1000 fails whatever tolerance the caller uses.
        if (image.pixels[i + 3] != 255) return 1000;
    }
    return worst;
}

TEST(JpegDecoder, DecodesBaselineAndProgressiveColourPictures) {
    for (bool progressive : {false, true}) {
        // Neither 37 nor 21 is a multiple of the 8-pixel block, so the padding at the right and
        // bottom edges has to be cut off correctly.
        const Bytes rgb = GradientRgb(37, 21);
        const Bytes jpeg = WriteJpeg({37, 21, 3, 95, progressive, rgb});
        ASSERT_TRUE(IsJpeg(jpeg));
        const Image image = DecodeJpeg(jpeg);
        EXPECT_EQ(image.width, 37);
        EXPECT_EQ(image.height, 21);
        ASSERT_TRUE(image.consistent());
        EXPECT_LE(worstError(image, rgb), 12) << "progressive " << progressive;
    }
}

TEST(JpegDecoder, DecodesGreyPicturesToEqualChannels) {
    Bytes grey(16 * 8);
    // The 128 samples run from 0 to 254 in steps of 2, covering nearly the whole range.
    for (std::size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<std::uint8_t>(i * 2);
    const Image image = DecodeJpeg(WriteJpeg({16, 8, 1, 100, false, grey}));
    Bytes expected;
    for (std::uint8_t g : grey)
        expected.insert(expected.end(), {g, g, g});
    EXPECT_LE(worstError(image, expected), 3);
}

TEST(JpegDecoder, DecodesInvertedCmykAsPhotoEditorsWriteIt) {
    // Adobe-marked CMYK stores 255 for "no ink": pure red is C=255 M=0 Y=0 K=255 here.
    Bytes cmyk;
    for (int i = 0; i < 8 * 8; ++i)
        cmyk.insert(cmyk.end(), {255, 0, 0, 255});
    const Image image = DecodeJpeg(WriteJpeg({8, 8, 4, 100, false, cmyk}));
    ASSERT_EQ(image.pixels.size(), std::size_t{8 * 8 * 4});
    // Red works out as 255 * 255 / 255 = 255 and green and blue as 0; the margin of 5 leaves room
    // for JPEG rounding. Without the inversion the picture would come out dark instead of red.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        EXPECT_GE(image.pixels[i], 250);
        EXPECT_LE(image.pixels[i + 1], 5);
        EXPECT_LE(image.pixels[i + 2], 5);
        EXPECT_EQ(image.pixels[i + 3], 255);
    }
}

// Offset of the first start-of-frame marker's height field (SOF0 or SOF2).
std::size_t frameSizeOffset(const Bytes& jpeg) {
    // Behind the two marker bytes come a 2-byte length and the sample precision, so the height is
    // at i + 5 and the width at i + 7. The result is 0 when no frame is found, so callers pass
    // files that have one.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) return i + 5;
    return 0;
}

// Works on its own copy. JPEG stores height before width, high byte first: 20000 is written as 4E
// 20.
Bytes withFrameSize(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
    const std::size_t at = frameSizeOffset(jpeg);
    jpeg[at] = static_cast<std::uint8_t>(height >> 8), jpeg[at + 1] = static_cast<std::uint8_t>(height);
    jpeg[at + 2] = static_cast<std::uint8_t>(width >> 8), jpeg[at + 3] = static_cast<std::uint8_t>(width);
    return jpeg;
}

// Later matches overwrite earlier ones, so the last scan wins. Scan data cannot cause a false
// match, because an FF byte in it is followed by a stuffed 00 or a restart marker. Without a scan
// the result is 0.
std::size_t lastScanOffset(const Bytes& jpeg) {
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) at = i;
    return at;
}

// End offsets of the entropy-coded data of every scan.
std::vector<std::size_t> scanEnds(const Bytes& jpeg) {
    std::vector<std::size_t> ends;
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xD9) {
        // A segment length counts its own two bytes but not the marker, hence the extra 2.
        const std::size_t next = at + 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
        if (jpeg[at + 1] != 0xDA) {
            at = next;
            continue;
        }
        at = next;
        // Scan data has no length, so its end is the next real marker. FF 00 is a stuffed data
        // byte and FF D0 to FF D7 are restart markers inside the scan; masking with F8 maps those
        // eight to D0, while D9 gives D8 and ends the scan.
        while (at + 1 < jpeg.size() &&
               !(jpeg[at] == 0xFF && jpeg[at + 1] != 0 && (jpeg[at + 1] & 0xF8) != 0xD0))
            ++at;
        ends.push_back(at);
    }
    return ends;
}

// Repeats the second scan (a first pass over some coefficients, which reads the same each time,
// tables included) until the file holds far more scans than any camera writes.
Bytes withEndlessScans(const Bytes& progressive) {
    // The range from ends[0] to ends[1] is the second scan with the tables in front of it, so the
    // input needs at least two scans. The copies replace the original, giving 600 in all, and the
    // later scans follow unchanged.
    const std::vector<std::size_t> ends = scanEnds(progressive);
    Bytes out(progressive.begin(), progressive.begin() + ends.at(0));
    for (int n = 0; n < 600; ++n)
        out.insert(out.end(), progressive.begin() + ends[0], progressive.begin() + ends[1]);
    out.insert(out.end(), progressive.begin() + ends[1], progressive.end());
    return out;
}

TEST(JpegDecoder, RefusesTruncatedDamagedAndUnsupportedData) {
    const Bytes good = WriteJpeg({64, 64, 3, 90, false, GradientRgb(64, 64)});
    const Bytes progressive = WriteJpeg({32, 32, 3, 90, true, GradientRgb(32, 32)});
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + n); };
    Bytes twelveBit = good;
    // The byte before the height is the sample precision, normally 8.
    twelveBit[frameSizeOffset(good) - 1] = 12;
    // The first three bytes pass for a JPEG start, so this must fail as Corrupt and not as
    // UnknownFormat.
    Bytes garbage = {0xFF, 0xD8, 0xFF};
    garbage.resize(200, 0x37);
    struct Case {
        const char* name;
        Bytes bytes;
        Reason reason;
    };
    // Cutting 8 bytes removes the 2-byte end marker and 6 bytes of scan data, so even a small loss
    // must be noticed. The progressive file cut before its last scan could still yield a
    // full-size, coarser picture, and that has to be refused too.
    const Case cases[] = {
        {"empty", {}, Reason::UnknownFormat},
        {"a PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, Reason::UnknownFormat},
        {"start marker only", cut(3), Reason::Corrupt},
        {"cut inside the tables", cut(100), Reason::Corrupt},
        {"cut inside the scan", cut((lastScanOffset(good) + good.size()) / 2), Reason::Corrupt},
        {"cut before the last bytes of the scan", cut(good.size() - 8), Reason::Corrupt},
        {"12-bit samples", twelveBit, Reason::Corrupt},
        {"garbage after the start marker", garbage, Reason::Corrupt},
        {"progressive, cut between scans",
         Bytes(progressive.begin(), progressive.begin() + lastScanOffset(progressive)), Reason::Corrupt},
        {"endless progressive scans", withEndlessScans(progressive), Reason::Unsupported},
    };
    for (const Case& c : cases) {
        const ImageError e = ErrorOf([&] { DecodeJpeg(c.bytes); });
        EXPECT_EQ(e.reason(), c.reason) << c.name << ": " << e.what();
    }
}

TEST(JpegDecoder, AcceptsAWholePictureThatOnlyLacksItsEndMarker) {
    const Bytes good = WriteJpeg({64, 64, 3, 90, false, GradientRgb(64, 64)});
    // Dropping the last two bytes removes FF D9 and no picture data, so the result must equal the
    // full decode exactly.
    EXPECT_EQ(DecodeJpeg(Bytes(good.begin(), good.end() - 2)), DecodeJpeg(good));
}

TEST(JpegDecoder, RefusesOversizedPicturesBeforeDecodingThem) {
    // Only the frame header is changed: the scan data cannot fill the claimed size, so a decoder
    // that went on would report damage rather than size.
    const Bytes small = WriteJpeg({16, 16, 3, 90, false, GradientRgb(16, 16)});
    const ImageError huge = ErrorOf([&] { DecodeJpeg(withFrameSize(small, 20000, 20000)); });
    EXPECT_EQ(huge.reason(), Reason::TooLarge);
    EXPECT_STREQ(huge.what(), "image too large: 20000x20000 exceeds 8192x8192");

    // One row less than the picture has, while the next check sets each limit to exactly what it
    // needs: 16 * 16 = 256 pixels. Limits are therefore inclusive.
    const ImageLimits tight{.maxWidth = 16, .maxHeight = 15};
    EXPECT_EQ(ErrorOf([&] { DecodeJpeg(small, tight); }).reason(), Reason::TooLarge);
    EXPECT_EQ(DecodeJpeg(small, {.maxWidth = 16, .maxHeight = 16, .maxPixels = 256}).height, 16);
    EXPECT_EQ(ErrorOf([&] { DecodeJpeg(small, {.maxInputBytes = 100}); }).reason(), Reason::TooLarge);
}

} // namespace
} // namespace engine::image
