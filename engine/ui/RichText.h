#pragma once
// Colour markup in labels: "<color=lime>CONGRATULATIONS</color>", with colour names or #RRGGBB(AA),
// nested as deep as wanted. A tag that is unknown, carries a colour that is not one, or has no
// partner is shown as the characters it is made of.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    // The tag's colour with the label's alpha applied, so fading a label fades its coloured words.
    Color color{1, 1, 1, 1};
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct RichText {
    std::string plain; // what is shown, without the markup
    std::vector<TextRun> runs;
};

RichText ParseRichText(std::string_view source, Color base);
// The whole string as one run: text a player typed is never read as markup.
RichText LiteralText(std::string_view source, Color base);

} // namespace engine
