#pragma once
// Lays a label's coloured characters out in its rectangle: lines broken at newlines and, where a
// line would run past the rectangle's width, at the last space (or mid-word for a word longer than
// the line), then placed by the label's alignment. Lines that do not fit the height still show
// rather than vanish. Units are screen pixels, y up, from the rectangle's bottom-left corner.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/gl/GlFontAtlas.h"

namespace engine::ui {

struct ColoredChar {
    std::uint32_t codepoint;
    Color color;
};

struct PlacedGlyph {
    glm::vec2 min, max; // pixels
    glm::vec2 uvMin, uvMax;
    Color color;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 caret{0.0f}; // the pen after the last character, on its baseline
    float caretHeight = 0;
};

// UTF-8 runs to characters; malformed bytes read as U+FFFD.
std::vector<ColoredChar> DecodeRuns(const std::vector<TextRun>& runs);

// `pixelSize` is the size to draw at; the atlas may be baked at another and is scaled.
TextBlock LayoutText(const std::vector<ColoredChar>& text, const GlFontAtlas& atlas, float pixelSize,
                     glm::vec2 box, Text::Alignment alignment);

} // namespace engine::ui
