/*
 * Loads a font file into memory once and bakes an atlas per rounded size on first request, keeping
 * each in a map for later calls.
 */
#include "engine/ui/gl/GlFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::ui {

GlFont::GlFont(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        throw std::runtime_error(fmt::format("cannot read font '{}'", file.string()));
    // stb_truetype keeps a pointer into data_ rather than a copy, so the bytes must not change or
    // move afterwards.
    int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info_, data_.data(), offset))
        throw std::runtime_error(fmt::format("'{}' is not a font stb_truetype can read", file.string()));
}

int GlFont::BakedSize(float pixelSize) {
    // Sizes above 48 go to the nearest multiple of 8: 51 becomes 48, 52 becomes 56, and 200 ends
    // at 128.
    int size = std::max(4, int(std::lround(pixelSize)));
    // Exact sizes while they are small (crisp), steps of 8 above, at most the largest.
    if (size > 48) size = (size + 4) / 8 * 8;
    return std::min(size, kLargestBakedSize);
}

const GlFontAtlas& GlFont::AtlasFor(float pixelSize) {
    int size = BakedSize(pixelSize);
    auto& atlas = atlases_[size];
    if (!atlas) atlas = std::make_unique<GlFontAtlas>(info_, data_, size);
    return *atlas;
}

} // namespace engine::ui
