#pragma once
// Small pictures built in the tests: PNGs of every colour type written with libspng directly, and
// JPEGs written with libjpeg, so each decoder case has a fixture that shows it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/image/Image.h"

namespace imagefixtures {

struct PngPicture {
    int width = 0;
    int height = 0;
    std::uint8_t colorType = 6; // PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    std::uint8_t bitDepth = 8;
    bool interlaced = false;
    std::vector<std::uint8_t> rows;                   // scanlines as PNG stores them, big-endian
    std::vector<std::array<std::uint8_t, 3>> palette; // colour type 3
    std::vector<std::uint8_t> paletteAlpha;           // tRNS for colour type 3
    std::optional<std::array<std::uint16_t, 3>> key;  // tRNS for colour types 0 (first) and 2
    std::size_t commentBytes = 0;                     // a compressed text chunk of this many letters
};

std::vector<std::uint8_t> WritePng(const PngPicture& picture);

// The same PNG with its image data split into IDAT chunks of the given size (the last shorter).
std::vector<std::uint8_t> WithIdatChunksOf(const std::vector<std::uint8_t>& png, std::size_t size);

// A bare PNG signature + IHDR + IEND claiming the given size.
std::vector<std::uint8_t> PngHeaderOnly(std::uint32_t width, std::uint32_t height);

struct JpegPicture {
    int width = 0;
    int height = 0;
    int components = 3; // 1 grey, 3 RGB, 4 CMYK (Adobe-inverted values)
    int quality = 95;
    bool progressive = false;
    std::vector<std::uint8_t> samples; // width * height * components
};

std::vector<std::uint8_t> WriteJpeg(const JpegPicture& picture);

// A smooth, deterministic RGBA picture with varying alpha.
engine::image::Image Gradient(int width, int height);
// An opaque RGB picture of the same pattern, for JPEG input.
std::vector<std::uint8_t> GradientRgb(int width, int height);

} // namespace imagefixtures
