// Costs of the picture paths the menu takes: storing a gallery picture (scale down, PNG encode)
// and rebuilding it from the record (PNG decode).
#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/image/ImageScaler.h"
#include "engine/image/PngCodec.h"

namespace {

using engine::image::Image;

// A photo-like picture: smooth gradients with a little noise, so it compresses like a real one.
Image photo(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(image.stride() * static_cast<std::size_t>(height));
    std::uint32_t seed = 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            std::uint8_t* p = image.pixel(x, y);
            const int noise = static_cast<int>(seed >> 29);
            p[0] = static_cast<std::uint8_t>((x * 255 / width + noise) & 0xFF);
            p[1] = static_cast<std::uint8_t>((y * 255 / height + noise) & 0xFF);
            p[2] = static_cast<std::uint8_t>(((x + y) / 8 + noise) & 0xFF);
            p[3] = 255;
        }
    return image;
}

void BM_PngEncode1024(benchmark::State& state) {
    const Image image = photo(1024, 768);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::image::EncodePng(image));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.pixels.size()));
}
BENCHMARK(BM_PngEncode1024)->Unit(benchmark::kMillisecond);

void BM_PngDecode1024(benchmark::State& state) {
    const auto png = engine::image::EncodePng(photo(1024, 768));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::image::DecodePng(png));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 1024 * 768 * 4));
}
BENCHMARK(BM_PngDecode1024)->Unit(benchmark::kMillisecond);

void BM_ScalePhotoToPickerSize(benchmark::State& state) {
    const Image image = photo(4000, 3000);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::image::ScaleToFit(image, 1024, 1024));
}
BENCHMARK(BM_ScalePhotoToPickerSize)->Unit(benchmark::kMillisecond);

} // namespace
