/*
 * Tests the size calculation and the downscaling built on it. Small pictures with hand-computed
 * results pin down rounding, area weighting and the treatment of transparent pixels; larger ones
 * check that uniform colour survives and that sizes are right. Calls that would enlarge, produce
 * nothing or read a broken image must throw InvalidImage.
 */
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/image/ImageScaler.h"
#include "tests/engine/image/ImageErrorCapture.h"
#include "tests/engine/image/ImageFixtures.h"

namespace engine::image {
namespace {

// Repeats one pixel over the whole picture; rgba must hold exactly four bytes for the buffer to
// match the size.
Image filled(int width, int height, std::vector<std::uint8_t> rgba) {
    Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
    return image;
}

TEST(ImageScaler, FitsWithinTheBoundKeepingAspect) {
    struct Case {
        int width, height, maxWidth, maxHeight, fittedWidth, fittedHeight;
    };
    // The tighter side sets the scale and the other is rounded: 4000 to 1024 is a factor of 0.256,
    // so 3000 becomes 768. For 2000x10 the height is 5.12 and becomes 5; for 100000x3 it is about
    // 0.03 and is raised to 1.
    const Case cases[] = {
        {4000, 3000, 1024, 1024, 1024, 768},  // landscape photo
        {3000, 4000, 1024, 1024, 768, 1024},  // portrait photo
        {1024, 1024, 1024, 1024, 1024, 1024}, // exactly the bound
        {640, 480, 1024, 1024, 640, 480},     // already small: never enlarged
        {2000, 10, 1024, 1024, 1024, 5},      {100000, 3, 1024, 1024, 1024, 1}, // never collapses to zero
        {1000, 333, 500, 500, 500, 167},                                        // 166.5 rounds up
        {1001, 1000, 1000, 1000, 1000, 999},  {0, 10, 1024, 1024, 0, 0},        // nothing to fit
    };
    for (const Case& c : cases) {
        const FittedSize s = FitWithin(c.width, c.height, c.maxWidth, c.maxHeight);
        EXPECT_EQ(s.width, c.fittedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(s.height, c.fittedHeight) << c.width << "x" << c.height;
    }
}

TEST(ImageScaler, AveragesTheAreaEachOutputPixelCovers) {
    Image image = filled(2, 2, {0, 0, 0, 255});
    image.pixel(0, 0)[0] = 255;
    image.pixel(1, 1)[1] = 200;
    const Image out = ScaleDown(image, 1, 1);
    // One output pixel covers all four: red is 255 / 4 = 63.75, rounded to 64, and green is 200 /
    // 4 = 50.
    EXPECT_EQ(out.pixels, (std::vector<std::uint8_t>{64, 50, 0, 255}));

    // 3 -> 2 columns: the middle pixel is split between both outputs.
    Image row = filled(3, 1, {0, 0, 0, 255});
    // An output covers 1.5 input pixels, half of the middle one among them: 0.5 * 255 / 1.5 = 85.
    row.pixel(1, 0)[2] = 255;
    EXPECT_EQ(ScaleDown(row, 2, 1).pixels, (std::vector<std::uint8_t>{0, 0, 85, 255, 0, 0, 85, 255}));
}

TEST(ImageScaler, TransparentPixelsDoNotBleedTheirColour) {
    Image image = filled(2, 1, {255, 0, 0, 255});
    image.pixels[4] = 0, image.pixels[5] = 0, image.pixels[6] = 0, image.pixels[7] = 0; // clear black
    // Colour is weighted by alpha, so the clear pixel adds nothing to red and it stays 255; a
    // plain average would give 128. Alpha itself is averaged: 127.5 rounds to 128.
    EXPECT_EQ(ScaleDown(image, 1, 1).pixels, (std::vector<std::uint8_t>{255, 0, 0, 128}));
    // Here the alpha weights add up to zero, which must not upset the division by them. The colour
    // of such a pixel is left unchecked.
    EXPECT_EQ(ScaleDown(filled(3, 3, {9, 9, 9, 0}), 2, 2).pixels[3], 0);
}

TEST(ImageScaler, KeepsAUniformColourAtAnyRatio) {
    // 997 to 100 columns is 9.97 inputs per output, so pixels are split unevenly and any error in
    // the weights would shift the colour. The height is 13 * 100 / 997 = 1.3, hence one row.
    const Image image = filled(997, 13, {10, 120, 250, 200});
    const Image out = ScaleToFit(image, 100, 100);
    ASSERT_EQ(out.width, 100);
    ASSERT_EQ(out.height, 1);
    EXPECT_EQ(out, filled(100, 1, {10, 120, 250, 200}));
}

TEST(ImageScaler, ScaleToFitCopiesPicturesThatAlreadyFit) {
    const Image image = imagefixtures::Gradient(30, 20);
    EXPECT_EQ(ScaleToFit(image, 30, 20), image);
    // The width is the tighter side: a factor of 0.5 turns 30x20 into 15x10.
    const Image shrunk = ScaleToFit(image, 15, 15);
    EXPECT_EQ(shrunk.width, 15);
    EXPECT_EQ(shrunk.height, 10);
    EXPECT_TRUE(shrunk.consistent());
}

TEST(ImageScaler, RefusesEnlargingAndBrokenImages) {
    Image broken = imagefixtures::Gradient(4, 4);
    // A 4x4 picture needs 64 bytes, so 10 no longer match its size.
    broken.pixels.resize(10);
    const Image good = imagefixtures::Gradient(4, 4);
    // In order: wider than the source, zero width, a broken source and a zero bound. The lambdas
    // hold references to the images above, which outlive the loop.
    for (auto call : std::vector<std::function<void()>>{
             [&] { ScaleDown(good, 5, 4); }, [&] { ScaleDown(good, 0, 1); }, [&] { ScaleDown(broken, 2, 2); },
             [&] { ScaleToFit(good, 0, 10); }})
        EXPECT_EQ(imagefixtures::ErrorOf(call).reason(), ImageError::Reason::InvalidImage);
}

} // namespace
} // namespace engine::image
