/*
 * Turns coloured text runs into glyph quads in two steps. DecodeRuns makes one flat list of
 * characters, each with its run's colour, and LayoutText breaks that list into lines of index
 * ranges and places a quad for each glyph that has a width. Breaking works in atlas pixels and
 * placing in screen pixels, with a single scale factor between them. Measuring and drawing both
 * take their advances from advanceOf, so a line's measured width matches where its pen ends up.
 */
#include "engine/ui/gl/TextLayout.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

// Reads one code point at i and returns the bytes used, at least 1, so the caller's loop moves on.
// E2 82 AC has two extra bytes: the lead gives 2, then 0x82, then 0x20AC.
std::size_t decodeOne(std::string_view s, std::size_t i, std::uint32_t& out) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + std::size_t(extra) >= s.size()) {
        out = kReplacement;
        return 1;
    }
    std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = byte(i + std::size_t(k));
        // The byte that breaks the sequence is not consumed, so the next call reads it as a lead
        // byte.
        if ((c >> 6) != 2) {
            out = kReplacement;
            return std::size_t(k);
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    out = cp;
    return std::size_t(extra) + 1;
}

struct Line {
    std::size_t begin, end; // into the characters
    float width;
};

// Kerning with the following character belongs to this one's advance; the last character of the
// text has none.
float advanceOf(const std::vector<ColoredChar>& text, std::size_t i, const GlFontAtlas& atlas) {
    float a = atlas.GlyphFor(text[i].codepoint).advance;
    if (i + 1 < text.size()) a += atlas.Kerning(text[i].codepoint, text[i + 1].codepoint);
    return a;
}

float widthOf(const std::vector<ColoredChar>& text, std::size_t begin, std::size_t end,
              const GlFontAtlas& atlas) {
    float w = 0;
    for (std::size_t i = begin; i < end; ++i)
        w += advanceOf(text, i, atlas);
    return w;
}

// Greedy breaking; widths in atlas pixels.
std::vector<Line> breakLines(const std::vector<ColoredChar>& text, const GlFontAtlas& atlas, float maxWidth) {
    std::vector<Line> lines;
    std::size_t begin = 0, lastSpace = std::string::npos;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i].codepoint;
        if (c == '\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        float a = advanceOf(text, i, atlas);
        // A space never starts a new line, so spaces may hang past the edge. Requiring i > begin
        // leaves at least one character on a line, even in a box narrower than a glyph.
        if (c != ' ' && width + a > maxWidth && i > begin) {
            if (lastSpace != std::string::npos) {
                lines.push_back({begin, lastSpace, widthOf(text, begin, lastSpace, atlas)});
                begin = lastSpace + 1;
            } else {
                lines.push_back({begin, i, width});
                begin = i;
            }
            // The characters already passed since the break move to the new line, so their width
            // is measured again. With advances of 10 and a limit of 40, "ab cd" breaks at d: the
            // first line is 20 wide and the second restarts at 10.
            width = widthOf(text, begin, i, atlas);
            lastSpace = std::string::npos;
        }
        if (c == ' ') lastSpace = i;
        width += a;
    }
    // Pushed even for empty text, so LayoutText has a line to place the caret on and its
    // lines.size() - 1 cannot wrap.
    lines.push_back({begin, text.size(), width});
    return lines;
}

// Alignment values run in rows of three: the remainder picks the column here and the quotient
// picks the row in LayoutText. Value 5 is column 2, row 1: right, middle.
float horizontalStart(Text::Alignment a, float boxWidth, float lineWidth) {
    int column = int(a) % 3;
    return column == 0 ? 0 : column == 1 ? (boxWidth - lineWidth) * 0.5f : boxWidth - lineWidth;
}

} // namespace

std::vector<ColoredChar> DecodeRuns(const std::vector<TextRun>& runs) {
    std::vector<ColoredChar> out;
    for (const TextRun& run : runs)
        for (std::size_t i = 0; i < run.text.size();) {
            std::uint32_t cp = 0;
            i += decodeOne(run.text, i, cp);
            if (cp != '\r') out.push_back({cp, run.color});
        }
    return out;
}

TextBlock LayoutText(const std::vector<ColoredChar>& text, const GlFontAtlas& atlas, float pixelSize,
                     glm::vec2 box, Text::Alignment alignment) {
    float k = pixelSize / float(atlas.PixelSize());
    // The box is brought to atlas scale instead of scaling each advance: drawing at 24 from an
    // atlas of 48 gives k = 0.5, so a box of 200 breaks at 400.
    std::vector<Line> lines = breakLines(text, atlas, std::max(box.x, 1.0f) / k);
    float lineHeight = atlas.LineHeight() * k;
    float blockHeight = float(lines.size() - 1) * lineHeight + (atlas.Ascent() - atlas.Descent()) * k;
    int row = int(alignment) / 3;
    // The top edge of the block, y up. A block of 40 centred in a box of 100 has its top at 70 and
    // its bottom at 30.
    float top = row == 0 ? box.y : row == 1 ? (box.y + blockHeight) * 0.5f : blockHeight;
    TextBlock block;
    block.caretHeight = (atlas.Ascent() - atlas.Descent()) * k;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        glm::vec2 pen(horizontalStart(alignment, box.x, line.width * k),
                      top - atlas.Ascent() * k - float(l) * lineHeight);
        // Whole pixels keep the glyphs sharp.
        pen = glm::vec2(std::round(pen.x), std::round(pen.y));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = atlas.GlyphFor(text[i].codepoint);
            if (g.x1 > g.x0)
                block.glyphs.push_back({pen + glm::vec2(g.x0, g.y0) * k,
                                        pen + glm::vec2(g.x1, g.y1) * k,
                                        {g.u0, g.v0},
                                        {g.u1, g.v1},
                                        text[i].color});
            pen.x += advanceOf(text, i, atlas) * k;
        }
        // Overwritten by each line, so the last line's end remains, also when that line is empty.
        block.caret = pen;
    }
    return block;
}

} // namespace engine::ui
