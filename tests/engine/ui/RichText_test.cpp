/*
 * Checks how colour tags in a label's text become plain text plus a list of coloured runs.
 * ParseRichText takes the source and a base colour, which text outside a tag pair keeps. A tag
 * counts only when it is complete, names a known colour and has its partner; otherwise its
 * characters stay in the text. Text goes through the same parsing unless its content was set as
 * typed text.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"

using engine::Color;
using engine::TextRun;

namespace {

// The channels differ from the pure tag colours, so a run that wrongly kept or lost the base
// colour shows up.
const Color kBase{0.2f, 0.4f, 0.6f, 1.0f};
const Color kRed{1, 0, 0, 1};
const Color kLime{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

struct RichCase {
    const char* name;
    const char* source;
    std::string plain;
    std::vector<TextRun> runs;
};

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParsing, GivesPlainTextAndColouredRuns) {
    auto parsed = engine::ParseRichText(GetParam().source, kBase);
    EXPECT_EQ(parsed.plain, GetParam().plain);
    EXPECT_EQ(parsed.runs, GetParam().runs);
}

// A closing tag pairs with the nearest open one. In OneOfTwoOpensClosed it closes lime, so "a" is
// lime and the red tag, left without a partner, is shown as text in the base colour. Hex alpha is
// read as a byte: 80 is 128, giving 128/255. Case names become test names, so they must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParsing,
    ::testing::Values(
        RichCase{"RewardTitle",
                 "<color=lime>CONGRATULATIONS</color>",
                 "CONGRATULATIONS",
                 {{"CONGRATULATIONS", kLime}}},
        RichCase{"Surrounded", "a<color=red>b</color>c", "abc", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
        RichCase{"Nested",
                 "<color=red>a<COLOR=#0000FF>b</color>c</color>",
                 "abc",
                 {{"a", kRed}, {"b", kBlue}, {"c", kRed}}},
        RichCase{
            "HexWithAlphaAndQuotes", "<color=\"#FF000080\">x</color>", "x", {{"x", {1, 0, 0, 128 / 255.0f}}}},
        RichCase{"PlainText", "LOADING HOME", "LOADING HOME", {{"LOADING HOME", kBase}}},
        RichCase{"Empty", "", "", {}},
        RichCase{"NeverClosed", "<color=red>ERROR", "<color=red>ERROR", {{"<color=red>ERROR", kBase}}},
        RichCase{"StrayClose", "x</color>y", "x</color>y", {{"x</color>y", kBase}}},
        RichCase{"OneOfTwoOpensClosed",
                 "<color=red><color=lime>a</color>",
                 "<color=red>a",
                 {{"<color=red>", kBase}, {"a", kLime}}},
        RichCase{"NotAColour",
                 "<color=sparkly>x</color>",
                 "<color=sparkly>x</color>",
                 {{"<color=sparkly>x</color>", kBase}}},
        RichCase{
            "OtherTagsStayText", "<b>bold</b> < 5 >", "<b>bold</b> < 5 >", {{"<b>bold</b> < 5 >", kBase}}},
        RichCase{"UnfinishedTag", "a<color=red", "a<color=red", {{"a<color=red", kBase}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextColour, TagColoursFadeWithTheLabel) {
    // Red brings its own channels, but its alpha of 1 is cut to 0.5 by the base colour, so tagged
    // words fade along with the rest of the label.
    auto parsed = engine::ParseRichText("<color=red>x</color>", engine::WithAlpha(kBase, 0.5f));
    ASSERT_EQ(parsed.runs.size(), 1u);
    EXPECT_EQ(parsed.runs[0].color, (Color{1, 0, 0, 0.5f}));
}

TEST(RichTextColour, TypedTextIsShownAsTyped) {
    engine::Text label;
    label.color = kBase;
    label.text = "<color=red>Ali</color>";
    EXPECT_EQ(label.PlainText(), "Ali");
    // A player can type something that looks like a tag. Setting it this way keeps the characters
    // and yields a single run in the label's colour.
    label.SetTypedText("<color=red>Ali</color>");
    EXPECT_EQ(label.PlainText(), "<color=red>Ali</color>");
    ASSERT_EQ(label.Parsed().runs.size(), 1u);
    EXPECT_EQ(label.Parsed().runs[0].color, kBase);
}

TEST(ColourNames, NamesAndHexParse) {
    EXPECT_EQ(engine::ParseColor("Lime"), kLime);
    EXPECT_EQ(engine::ParseColor("#00ff00"), kLime);
    // Eight digits carry alpha in the last pair, here 0; with six, as above, alpha is 1.
    EXPECT_EQ(engine::ParseColor("#00FF0000"), (Color{0, 1, 0, 0}));
    // Covers missing digits, lengths other than six or eight, letters outside hex, a sign that a
    // lenient number parser would accept, and a known name with an extra letter.
    for (const char* bad : {"", "#", "#12345", "#1234567", "#GGGGGG", "#+12345", "limey"})
        EXPECT_FALSE(engine::ParseColor(bad).has_value()) << bad;
}

} // namespace
