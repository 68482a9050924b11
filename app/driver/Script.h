#pragma once
// The game driver's script language: one command per line, words separated by spaces, "double quotes"
// around words with spaces (\" and \\ inside them), # to the end of the line is a comment.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
};

// Splits one line into words; throws ScriptError for an unterminated quote.
std::vector<std::string> SplitWords(std::string_view line);

// Parses a whole script, skipping blank and comment lines. Errors name the line:
// "script:LINE: reason".
std::vector<ScriptLine> ParseScript(std::string_view text);

// Joins words back into one text (for messages and the words after "until ...:").
std::string JoinWords(const std::vector<std::string>& words, std::size_t from = 0,
                      std::size_t to = std::string::npos);

} // namespace app
