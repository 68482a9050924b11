/*
 * Wraps one JSON object and hands out its fields by type: each reader goes through Field, which
 * records the name as read, and then checks the value before returning it. Finish compares the
 * object's keys with that record, so it belongs after the last read. An entry holds only a
 * reference to its JSON value, so the parsed document must outlive it and the entries made from
 * it.
 */
#include "game/world/ContentEntry.h"

#include <cmath>

#include <fmt/format.h>

#include "game/world/ContentError.h"

namespace game {

namespace {
constexpr std::size_t kMaxQuoted = 60;
constexpr std::size_t kMaxParseMessage = 160;
constexpr int kMaxDepth = 16;

std::string_view TypeName(const nlohmann::json& value) {
    return value.type_name();
}

// The first `max` bytes of a text, never splitting a UTF-8 sequence.
std::string_view CutShort(std::string_view text, std::size_t max) {
    if (text.size() <= max) return text;
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    // Continuation bytes look like 10xxxxxx, so the loop has stepped back to the start of a
    // character. With max 60 and a two-byte character at bytes 59 and 60, end drops to 59 and the
    // whole character is left out.
    return text.substr(0, end);
}
} // namespace

ContentEntry::ContentEntry(std::string file, std::string entry, const nlohmann::json& value)
    : file_(std::move(file)), entry_(std::move(entry)), value_(value) {
    // The members are already set here, so Fail can name the file and the entry.
    if (!value_.is_object()) Fail(fmt::format("must be an object, not {}", TypeName(value_)));
}

void ContentEntry::Fail(std::string_view message) const {
    if (entry_.empty()) throw ContentError(fmt::format("{}: {}", file_, message));
    throw ContentError(fmt::format("{}: {}: {}", file_, entry_, message));
}

void ContentEntry::FailField(std::string_view field, std::string_view problem) const {
    Fail(fmt::format("field '{}' {}", field, problem));
}

const nlohmann::json& ContentEntry::Field(std::string_view field) {
    auto it = value_.find(field);
    if (it == value_.end()) Fail(fmt::format("missing field '{}'", field));
    // Recorded before the caller checks the type; being a set, it takes repeated reads of one
    // field without harm.
    read_.emplace(field);
    return *it;
}

const nlohmann::json& ContentEntry::Any(std::string_view field) {
    return Field(field);
}

std::int32_t ContentEntry::Int(std::string_view field, std::int32_t min, std::int32_t max) {
    const auto& value = Field(field);
    // The library stores 3.0 as a floating-point number, so it is refused although its value is
    // whole.
    if (!value.is_number_integer()) FailField(field, "must be a whole number");
    // An unsigned value beyond the signed range would wrap around when read as signed.
    bool huge = value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    // Testing huge first stops the chain before the signed reads: with a max of zero or more,
    // 18446744073709551615 is refused rather than read as -1. The bounds are 32-bit, so a value
    // that passes fits the final cast.
    if (huge || value.get<std::int64_t>() < min || value.get<std::int64_t>() > max)
        FailField(field, fmt::format("must be between {} and {}, not {}", min, max, value.dump()));
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

double ContentEntry::Number(std::string_view field, double min, double max) {
    const auto& value = Field(field);
    if (!value.is_number()) FailField(field, "must be a number");
    double number = value.get<double>();
    // NaN would slip through both range comparisons, since each is false for it, hence the
    // separate finiteness test.
    if (!std::isfinite(number) || number < min || number > max)
        FailField(field, fmt::format("must be between {} and {}, not {}", min, max, value.dump()));
    return number;
}

bool ContentEntry::Bool(std::string_view field) {
    const auto& value = Field(field);
    if (!value.is_boolean()) FailField(field, "must be true or false");
    return value.get<bool>();
}

std::string ContentEntry::Text(std::string_view field, std::size_t maxLength) {
    const auto& value = Field(field);
    if (!value.is_string()) FailField(field, "must be a text");
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty()) FailField(field, "must not be empty");
    if (text.size() > maxLength) FailField(field, fmt::format("is longer than {} characters", maxLength));
    return text;
}

// The nested entry keeps its own record of reads and needs its own Finish; the parent's Finish
// only sees that the object itself was asked for.
ContentEntry ContentEntry::Object(std::string_view field) {
    const auto& value = Field(field);
    if (!value.is_object()) FailField(field, "must be an object");
    std::string entry = entry_.empty() ? std::string(field) : fmt::format("{}: {}", entry_, field);
    return ContentEntry(file_, std::move(entry), value);
}

const nlohmann::json& ContentEntry::Array(std::string_view field) {
    const auto& value = Field(field);
    if (!value.is_array()) FailField(field, "must be a list");
    return value;
}

void ContentEntry::Finish() const {
    for (const auto& [key, value] : value_.items())
        if (!read_.contains(key)) Fail(fmt::format("unknown field {}", Quoted(key)));
}

std::string Quoted(std::string_view text) {
    // The cut comes before escaping, so the result can exceed 60 bytes: each control byte grows to
    // four characters, as a tab becomes \x09.
    auto shown = CutShort(text, kMaxQuoted);
    bool cut = shown.size() < text.size();
    std::string quoted = "'";
    for (char c : shown) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for values
        // below 0x20, escaping parts of UTF-8 characters.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            quoted += fmt::format("\\x{:02x}", byte);
        else
            quoted += c;
    }
    return quoted + (cut ? "...'" : "'");
}

nlohmann::json ParseContentJson(const std::string& file, std::string_view text) {
    // The parser calls this while it reads, so throwing stops it before the rest is built.
    // ContentError is not a library exception and passes the catch below unchanged.
    auto limitDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth)
            throw ContentError(fmt::format("{}: nested deeper than {} levels", file, kMaxDepth));
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& e) {
        // The library's message starts with its own error id and can quote a long token; keep the reason.
        std::string reason = e.what();
        // Drops the "[json.exception...] " prefix; the 2 covers the bracket and the space after
        // it.
        if (auto close = reason.find("] ");
            reason.starts_with("[json.exception") && close != std::string::npos)
            reason.erase(0, close + 2);
        auto shown = CutShort(reason, kMaxParseMessage);
        throw ContentError(
            fmt::format("{}: not valid JSON: {}{}", file, shown, shown.size() < reason.size() ? "..." : ""));
    }
}

std::string ContentFileLabel(std::string_view name) {
    return fmt::format("content/{}", name);
}

} // namespace game
