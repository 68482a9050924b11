/*
 * Bakes a fixed set of characters at one pixel size into a single-channel texture and answers
 * glyph lookups from it. The constructor scales the font's line metrics, estimates a texture side
 * and calls pack with doubling sides until the glyphs fit. pack fills glyphs_ and texture_ only
 * after packing succeeds, so a try that does not fit leaves both untouched.
 */
#include "engine/ui/gl/GlFontAtlas.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::ui {
namespace {

struct Range {
    int first, count;
};
// First code point and count: 32 to 126, 160 to 383, 0x2013 to 0x2026 and 0x20AC, 340 in all. The
// first range must keep '?', which GlyphFor falls back on.
constexpr Range kRanges[] = {{32, 95}, {160, 224}, {0x2013, 20}, {0x20AC, 1}};
constexpr int kMaxAtlasSide = 4096;

int glyphCount() {
    int n = 0;
    for (const Range& r : kRanges)
        n += r.count;
    return n;
}

int firstSide(int pixelSize) {
    // Guesses a cell somewhat larger than the em. At 16 px it is 22.8 wide, so 340 cells need
    // about 176,746 pixels and the side doubles from 128 to 512.
    double cell = pixelSize * 1.3 + 2;
    double area = double(glyphCount()) * cell * cell;
    int side = 128;
    while (double(side) * side < area && side < kMaxAtlasSide)
        side *= 2;
    return side;
}

} // namespace

GlFontAtlas::GlFontAtlas(const stbtt_fontinfo& font, const std::vector<unsigned char>& data, int pixelSize)
    : font_(font), pixelSize_(pixelSize), scale_(stbtt_ScaleForMappingEmToPixels(&font, float(pixelSize))) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    ascent_ = float(ascent) * scale_;
    descent_ = float(descent) * scale_;
    lineGap_ = float(gap) * scale_;
    for (int side = firstSide(pixelSize); side <= kMaxAtlasSide; side *= 2)
        if (pack(data, side)) return;
    throw std::runtime_error(fmt::format("the font does not fit an atlas at {} px", pixelSize));
}

bool GlFontAtlas::pack(const std::vector<unsigned char>& data, int side) {
    std::vector<unsigned char> pixels(std::size_t(side) * std::size_t(side));
    // One array serves all the ranges, each writing from its own offset; it must not be resized
    // once those pointers are handed out.
    std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(glyphCount()));
    std::vector<stbtt_pack_range> ranges;
    std::size_t offset = 0;
    for (const Range& r : kRanges) {
        stbtt_pack_range range{};
        // STBTT_POINT_SIZE makes the packer scale by the em, matching scale_, so glyphs, metrics
        // and kerning agree.
        range.font_size = STBTT_POINT_SIZE(float(pixelSize_));
        range.first_unicode_codepoint_in_range = r.first;
        range.num_chars = r.count;
        range.chardata_for_range = packed.data() + offset;
        offset += std::size_t(r.count);
        ranges.push_back(range);
    }
    stbtt_pack_context context;
    // One pixel of padding keeps linear filtering from blending in neighbouring glyphs.
    if (!stbtt_PackBegin(&context, pixels.data(), side, side, 0, 1, nullptr)) return false;
    int ok = stbtt_PackFontRanges(&context, data.data(), 0, ranges.data(), int(ranges.size()));
    stbtt_PackEnd(&context);
    if (!ok) return false;

    glyphs_.clear();
    offset = 0;
    float inverse = 1.0f / float(side);
    for (const Range& r : kRanges)
        for (int i = 0; i < r.count; ++i) {
            const stbtt_packedchar& c = packed.at(offset++);
            // The packer's offsets run downwards, so they are negated and swapped: yoff -10 and
            // yoff2 2 give y0 -2 and y1 10. v0 takes the glyph's lower edge to match.
            glyphs_[std::uint32_t(r.first + i)] = Glyph{c.xoff,
                                                        -c.yoff2,
                                                        c.xoff2,
                                                        -c.yoff,
                                                        float(c.x0) * inverse,
                                                        float(c.y1) * inverse,
                                                        float(c.x1) * inverse,
                                                        float(c.y0) * inverse,
                                                        c.xadvance};
        }
    texture_ = gl::GlTexture::Make();
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // White glyphs whose coverage is the alpha, so text goes through the same shader as pictures.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    for (int i = 0; i < 4; ++i)
        glTexParameteri(GL_TEXTURE_2D, GLenum(GL_TEXTURE_SWIZZLE_R + i), swizzle[i]);
    return true;
}

const Glyph& GlFontAtlas::GlyphFor(std::uint32_t codepoint) const {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    return glyphs_.at('?');
}

float GlFontAtlas::Kerning(std::uint32_t left, std::uint32_t right) const {
    // The font's own units are scaled to pixels at the baked size, which may differ from the size
    // drawn.
    return float(stbtt_GetCodepointKernAdvance(&font_, int(left), int(right))) * scale_;
}

} // namespace engine::ui
