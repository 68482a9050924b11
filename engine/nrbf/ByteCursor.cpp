/*
 * Reads primitive values from a byte span by moving one offset forward. The reads all go through
 * Take, which checks the length before it advances, so a read that runs out of data leaves the
 * offset in place. Fail joins a position with the current record name into a DecodeError.
 */
#include "engine/nrbf/ByteCursor.h"

#include <fmt/format.h>

#include "engine/nrbf/DecodeError.h"
#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {

void ByteCursor::Fail(std::size_t offset, const std::string& problem) const {
    throw DecodeError(offset, record_, problem);
}

std::span<const std::uint8_t> ByteCursor::Take(std::size_t count, std::string_view what) {
    if (count > Left())
        Fail(fmt::format("{} needs {} bytes but the data ends after {}", what, count, Left()));
    auto taken = bytes_.subspan(offset_, count);
    offset_ += count;
    return taken;
}

std::uint8_t ByteCursor::Byte() {
    return Take(1, "a byte").front();
}

std::int32_t ByteCursor::Int32() {
    auto raw = Take(4, "a 32-bit integer");
    std::uint32_t value = std::uint32_t(raw[0]) | std::uint32_t(raw[1]) << 8 | std::uint32_t(raw[2]) << 16 |
                          std::uint32_t(raw[3]) << 24;
    return static_cast<std::int32_t>(value);
}

bool ByteCursor::Boolean() {
    auto at = offset_;
    auto value = Byte();
    if (value > 1) Fail(at, fmt::format("a Boolean must be 0 or 1, found {}", value));
    return value == 1;
}

std::size_t ByteCursor::Count(std::size_t itemBytes, std::string_view what) {
    auto at = offset_;
    auto count = Int32();
    if (count < 0) Fail(at, fmt::format("{} is negative ({})", what, count));
    // Dividing the bytes left avoids a product that could overflow. With 7 bytes left and 2-byte
    // items, 3 passes and 4 fails; itemBytes must not be zero.
    if (std::size_t(count) > Left() / itemBytes)
        Fail(at, fmt::format("{} {} needs at least {} bytes but only {} are left", what, count,
                             std::uint64_t(count) * itemBytes, Left()));
    return std::size_t(count);
}

std::uint32_t ByteCursor::StringLength() {
    // Up to five 7-bit groups, low group first; the fifth may only carry the top bits of 31.
    auto at = offset_;
    std::uint32_t length = 0;
    for (int group = 0; group < 5; ++group) {
        auto b = Byte();
        // Four groups carry 28 bits, leaving 3 for the fifth; a continuation bit here also exceeds
        // 0x07. As an example, bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
        if (group == 4 && b > 0x07) Fail(at, "string length does not fit in 31 bits");
        length |= std::uint32_t(b & 0x7f) << (7 * group);
        if (!(b & 0x80)) return length;
    }
    Fail(at, "string length does not fit in 31 bits");
}

std::string ByteCursor::String() {
    auto lengthAt = offset_;
    auto length = StringLength();
    if (length > Left())
        Fail(lengthAt, fmt::format("string length {} exceeds the {} bytes left", length, Left()));
    auto at = offset_;
    auto raw = Take(length, "a string");
    std::string_view text(reinterpret_cast<const char*>(raw.data()), raw.size());
    // The index within the text plus its start gives the offset in the whole data.
    if (auto bad = FirstInvalidUtf8(text); bad != text.npos) Fail(at + bad, "string is not valid UTF-8");
    return std::string(text);
}

} // namespace engine::nrbf
