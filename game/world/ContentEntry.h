#pragma once
// Reads the fields of one entry of a content file. Every fault becomes a ContentError naming the file,
// the entry and the field, and fields nobody asked for are reported too, so a misspelt key is caught
// instead of silently falling back to nothing.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

class ContentEntry {
public:
    // `entry` names the entry in messages ("Pakistan job 12"); empty for the top level of the file.
    ContentEntry(std::string file, std::string entry, const nlohmann::json& value);

    std::int32_t Int(std::string_view field, std::int32_t min, std::int32_t max);
    double Number(std::string_view field, double min, double max);
    bool Bool(std::string_view field);
    // A non-empty text of at most maxLength bytes.
    std::string Text(std::string_view field, std::size_t maxLength);
    // A nested object, read as an entry of its own ("truck 3: camera").
    ContentEntry Object(std::string_view field);
    const nlohmann::json& Array(std::string_view field);
    const nlohmann::json& Any(std::string_view field);

    // Rejects the fields that were never read.
    void Finish() const;
    [[noreturn]] void Fail(std::string_view message) const;

    const std::string& File() const { return file_; }

private:
    const nlohmann::json& Field(std::string_view field);
    [[noreturn]] void FailField(std::string_view field, std::string_view problem) const;

    std::string file_;
    std::string entry_;
    const nlohmann::json& value_;
    std::set<std::string, std::less<>> read_;
};

// A value from a content file, quoted for a message: cut short and with control characters escaped.
std::string Quoted(std::string_view text);
// Parses a content file, refusing nesting deeper than any content file needs.
nlohmann::json ParseContentJson(const std::string& file, std::string_view text);
// "content/<name>", the name content messages use for a file.
std::string ContentFileLabel(std::string_view name);

} // namespace game
