#pragma once
// A decoded picture: RGBA, 8 bits per channel, rows stored top row first with no padding.
// Plain data that the texture and sprite code wraps; nothing here knows about the GPU.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::image {

struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    std::size_t stride() const { return static_cast<std::size_t>(width) * kChannels; }
    // True when the pixel buffer has exactly the size the dimensions call for.
    bool consistent() const {
        return width >= 0 && height >= 0 && pixels.size() == stride() * static_cast<std::size_t>(height);
    }
    const std::uint8_t* pixel(int x, int y) const { return pixels.data() + y * stride() + x * kChannels; }
    std::uint8_t* pixel(int x, int y) { return pixels.data() + y * stride() + x * kChannels; }

    bool operator==(const Image&) const = default;
};

} // namespace engine::image
