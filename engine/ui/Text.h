#pragma once
// A label: a string in a font size, colour and alignment. Its string may colour words with markup
// (see RichText) unless it is literal; text a player typed is always set literal, so what they
// typed is shown as typed.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    std::string text;
    float fontSize = 14.0f;
    Alignment alignment = Alignment::UpperLeft;
    std::string font; // a font of the content; empty for the default one
    // Markup is shown as characters.
    bool literal = false;

    // Shows player input: sets the string and makes the label literal for good.
    void SetTypedText(std::string typed) {
        text = std::move(typed);
        literal = true;
    }
    // The runs to draw, each in its colour (group alpha not applied).
    RichText Parsed() const { return literal ? LiteralText(text, color) : ParseRichText(text, color); }
    std::string PlainText() const { return Parsed().plain; }
};

} // namespace engine
