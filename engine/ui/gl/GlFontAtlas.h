#pragma once
// One font face baked at one pixel size into a texture (stb_truetype's packer): Latin letters with
// the Western European and Central European accents, dashes, quotes and the euro sign. Characters
// the atlas lacks draw as "?".
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <stb/stb_truetype.h>

#include "engine/render/gl/GlObject.h"

namespace engine::ui {

struct Glyph {
    float x0, y0, x1, y1; // the quad from the pen on the baseline, pixels, y up
    float u0, v0, u1, v1; // in the atlas
    float advance;
};

class GlFontAtlas {
public:
    // `font` must outlive the atlas. Throws std::runtime_error when the glyphs do not fit any atlas.
    GlFontAtlas(const stbtt_fontinfo& font, const std::vector<unsigned char>& data, int pixelSize);

    const Glyph& GlyphFor(std::uint32_t codepoint) const;
    float Kerning(std::uint32_t left, std::uint32_t right) const;
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; } // negative
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }
    int PixelSize() const { return pixelSize_; }
    GLuint Texture() const { return texture_.get(); }

private:
    bool pack(const std::vector<unsigned char>& data, int side);

    const stbtt_fontinfo& font_;
    int pixelSize_;
    float scale_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    gl::GlTexture texture_;
};

} // namespace engine::ui
