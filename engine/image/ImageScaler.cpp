/*
 * Shrinks pictures by averaging the source area under each output pixel. ScaleToFit picks a size
 * with FitWithin and hands it to ScaleDown, which works out the column and row shares once, then
 * adds up the source rows under each output row in a float accumulator and converts that to bytes.
 * Colour stays multiplied by alpha until the row is written.
 */
#include "engine/image/ImageScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "engine/image/ImageError.h"

namespace engine::image {

namespace {

// The source pixels that one output pixel covers along one axis, with their share of its area.
struct Footprint {
    // Index of the first source pixel covered; weights[k] belongs to pixel first + k.
    int first = 0;
    std::vector<float> weights;
};

// Shrinking 5 pixels to 2 gives a scale of 2.5: output 0 covers 0 to 2.5 with weights 0.4, 0.4,
// 0.2, and output 1 starts at pixel 2 with 0.2, 0.4, 0.4. Pixel 2 is shared, and each set adds up
// to 1.
std::vector<Footprint> footprints(int source, int target) {
    std::vector<Footprint> result(static_cast<std::size_t>(target));
    const double scale = static_cast<double>(source) / target;
    for (int o = 0; o < target; ++o) {
        const double start = o * scale;
        // The cap keeps rounding in the product from reaching past the last source pixel.
        const double end = std::min<double>(source, (o + 1) * scale);
        Footprint& f = result[static_cast<std::size_t>(o)];
        f.first = static_cast<int>(start);
        for (int i = f.first; i < source && i < end; ++i) {
            const double cover = std::min<double>(end, i + 1) - std::max<double>(start, i);
            f.weights.push_back(static_cast<float>(cover / scale));
        }
    }
    return result;
}

// Adds one source row, shrunk horizontally and premultiplied by alpha, into the accumulator.
void accumulateRow(const std::uint8_t* row, const std::vector<Footprint>& columns, float rowWeight,
                   std::vector<float>& sums) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const Footprint& f = columns[x];
        float r = 0, g = 0, b = 0, a = 0;
        for (std::size_t k = 0; k < f.weights.size(); ++k) {
            const std::uint8_t* p = row + (static_cast<std::size_t>(f.first) + k) * Image::kChannels;
            // Half opaque red and half transparent black gives r = 32512.5 and a = 127.5; writeRow
            // divides them back to red 255 with alpha 128, so the hidden black does not tint the
            // result.
            const float wa = f.weights[k] * p[3];
            r += wa * p[0], g += wa * p[1], b += wa * p[2], a += wa;
        }
        float* s = &sums[x * Image::kChannels];
        s[0] += rowWeight * r, s[1] += rowWeight * g, s[2] += rowWeight * b, s[3] += rowWeight * a;
    }
}

// Rounds to nearest, then clamps, since float sums can land slightly outside 0 to 255.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

void writeRow(const std::vector<float>& sums, std::uint8_t* out) {
    for (std::size_t i = 0; i < sums.size(); i += Image::kChannels) {
        const float a = sums[i + 3];
        // Colour sums carry alpha as a factor; dividing by it undoes the premultiplication.
        const float unpremultiply = a > 0 ? 1.0f / a : 0.0f;
        for (int c = 0; c < 3; ++c)
            out[i + c] = toByte(sums[i + c] * unpremultiply);
        out[i + 3] = toByte(a);
    }
}

} // namespace

FittedSize FitWithin(int width, int height, int maxWidth, int maxHeight) {
    // The 0x0 result makes ScaleToFit fail in ScaleDown with InvalidImage.
    if (width <= 0 || height <= 0 || maxWidth <= 0 || maxHeight <= 0) return {0, 0};
    if (width <= maxWidth && height <= maxHeight) return {width, height};
    const std::int64_t w = width, h = height;
    // Compare the aspect ratios in integers to decide which side touches the bound.
    if (w * maxHeight >= h * maxWidth) {
        // Adding half the divisor rounds to nearest: 4000x3000 within 1000x1000 gives 6004000 /
        // 8000 = 750. A 10000x1 strip within 100x100 would round to height 0, which the clamp
        // raises to 1.
        const auto fitted = static_cast<int>((2 * h * maxWidth + w) / (2 * w));
        return {maxWidth, std::clamp(fitted, 1, maxHeight)};
    }
    const auto fitted = static_cast<int>((2 * w * maxHeight + h) / (2 * h));
    return {std::clamp(fitted, 1, maxWidth), maxHeight};
}

Image ScaleDown(const Image& image, int width, int height) {
    if (image.empty() || !image.consistent() || width <= 0 || height <= 0 || width > image.width ||
        height > image.height)
        throw ImageError(ImageError::Reason::InvalidImage,
                         fmt::format("cannot scale a {}x{} image down to {}x{}", image.width, image.height,
                                     width, height));
    if (width == image.width && height == image.height) return image;

    const std::vector<Footprint> columns = footprints(image.width, width);
    const std::vector<Footprint> rows = footprints(image.height, height);
    Image out;
    out.width = width;
    out.height = height;
    out.pixels.resize(out.stride() * static_cast<std::size_t>(height));
    std::vector<float> sums(out.stride());
    for (int y = 0; y < height; ++y) {
        // The accumulator is reused, so it must be cleared for each output row. A source row
        // straddling two output rows is added to both, with its own weight in each.
        std::fill(sums.begin(), sums.end(), 0.0f);
        const Footprint& f = rows[static_cast<std::size_t>(y)];
        for (std::size_t k = 0; k < f.weights.size(); ++k)
            accumulateRow(image.pixel(0, f.first + static_cast<int>(k)), columns, f.weights[k], sums);
        writeRow(sums, out.pixel(0, y));
    }
    return out;
}

Image ScaleToFit(const Image& image, int maxWidth, int maxHeight) {
    const FittedSize size = FitWithin(image.width, image.height, maxWidth, maxHeight);
    return ScaleDown(image, size.width, size.height);
}

} // namespace engine::image
