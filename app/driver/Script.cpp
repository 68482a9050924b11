/*
 * Reads script text into numbered lines of words, and joins words back together for messages.
 * ParseScript cuts the text at newlines and passes each line to SplitWords, adding the line number
 * to errors on the way out.
 */
#include "app/driver/Script.h"

#include <fmt/format.h>

namespace app {

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // The carriage return counts as a blank, so files with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A comment starts where a word could start; "a#b" stays one word.
        if (c == '#') break;
        std::string word;
        // Quotes work just at the start of a word. An empty pair still gives a word, the empty
        // one.
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character is kept as it is, so "C:\dir" needs no
                // doubling.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) q = line[i++];
                word += q;
            }
            if (!closed) throw ScriptError("unterminated quote");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<ScriptLine> ParseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Blank and comment lines are counted too, so the numbers match the lines of the script.
        ++number;
        std::string_view line = text.substr(start, end - start);
        try {
            auto words = SplitWords(line);
            if (!words.empty()) lines.push_back({number, std::move(words)});
        } catch (const ScriptError& e) {
            throw ScriptError(fmt::format("script:{}: {}", number, e.what()));
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

std::string JoinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string out;
    // The default `to` is the largest size_t, so the size of the list sets the end.
    for (std::size_t i = from; i < words.size() && i < to; ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

} // namespace app
