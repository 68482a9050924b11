/*
 * Turns marked-up text into coloured runs in three passes: tokenize splits it, matchPairs finds
 * tags with partners, and ParseRichText walks the tokens with a stack of colours. Pairing has to
 * finish first, because whether an opening tag is markup or plain characters depends on what
 * follows it. Tokens view the source string, while the runs hold copies and can outlive it.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <optional>

namespace engine {
namespace {

// A piece of the source. raw keeps the exact characters so an unmatched tag can be shown as
// written; color has meaning for Open alone.
struct Token {
    enum Kind { Text, Open, Close } kind;
    std::string_view raw;
    Color color{};
    bool matched = false;
};

// Only s is lowered, so the prefix must be given in lower case.
bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A colour tag at the start of `s`, or nothing.
std::optional<Token> readTag(std::string_view s) {
    auto end = s.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view raw = s.substr(0, end + 1);
    if (startsWithIgnoringCase(raw, "</color>") && raw.size() == 8) return Token{Token::Close, raw};
    if (!startsWithIgnoringCase(raw, "<color=")) return std::nullopt;
    // Drops the 7 characters of the opening and the final bracket: "<color=lime>" is 12 long,
    // leaving 4 from position 7.
    auto color = ParseColor(unquote(raw.substr(7, raw.size() - 8)));
    if (!color) return std::nullopt;
    return Token{Token::Open, raw, *color};
}

std::vector<Token> tokenize(std::string_view source) {
    std::vector<Token> tokens;
    std::size_t textStart = 0;
    auto flushText = [&](std::size_t until) {
        if (until > textStart) tokens.push_back({Token::Text, source.substr(textStart, until - textStart)});
    };
    for (std::size_t i = 0; i < source.size();) {
        std::optional<Token> tag = source[i] == '<' ? readTag(source.substr(i)) : std::nullopt;
        if (!tag) {
            // Advances by one character, not past the bracket, so in "<<color=red>" the tag at
            // position 1 is still found.
            ++i;
            continue;
        }
        flushText(i);
        tokens.push_back(*tag);
        i += tag->raw.size();
        textStart = i;
    }
    flushText(source.size());
    return tokens;
}

// Pairs a closing tag with the nearest opening one still waiting. Closings with none waiting, and
// openings left over at the end, stay unmatched.
void matchPairs(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Open) open.push_back(i);
        if (tokens[i].kind != Token::Close || open.empty()) continue;
        tokens[open.back()].matched = tokens[i].matched = true;
        open.pop_back();
    }
}

void append(RichText& out, std::string_view text, Color color) {
    if (text.empty()) return;
    out.plain += text;
    // Joins text of the same colour, so an unmatched tag does not split its surroundings into
    // separate runs.
    if (out.runs.empty() || out.runs.back().color != color)
        out.runs.push_back({std::string(text), color});
    else
        out.runs.back().text += text;
}

} // namespace

RichText ParseRichText(std::string_view source, Color base) {
    std::vector<Token> tokens = tokenize(source);
    matchPairs(tokens);
    RichText out;
    // The base colour at the bottom is never popped, since a matched closing tag follows its own
    // matched opening.
    std::vector<Color> colors{base};
    for (const Token& t : tokens) {
        // Text and unmatched tags take the innermost colour. A pushed colour has its alpha
        // multiplied by the base's, not by the enclosing tag's: 0.5 under a base of 0.5 gives 0.25
        // at any depth.
        if (t.kind == Token::Text || !t.matched)
            append(out, t.raw, colors.back());
        else if (t.kind == Token::Open)
            colors.push_back(WithAlpha(t.color, t.color.a * base.a));
        else
            colors.pop_back();
    }
    return out;
}

// Empty text gives no runs at all, as append drops it.
RichText LiteralText(std::string_view source, Color base) {
    RichText out;
    append(out, source, base);
    return out;
}

} // namespace engine
