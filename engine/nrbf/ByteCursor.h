#pragma once
// Checked little-endian reads over a byte span. Every read is compared with the bytes left first,
// and every failure names the byte offset and the record being decoded.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::nrbf {

class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Left() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return Left() == 0; }

    // Names the record that the following reads belong to, for error messages.
    void EnterRecord(std::string kind) { record_ = std::move(kind); }
    const std::string& Record() const { return record_; }

    std::uint8_t Byte();
    std::int32_t Int32();
    // A Boolean must be 0 or 1.
    bool Boolean();
    // A length-prefixed UTF-8 string (7-bit encoded length, any valid encoding of it).
    std::string String();
    // The next n bytes, after checking that they are there.
    std::span<const std::uint8_t> Take(std::size_t count, std::string_view what);
    // A non-negative count of items of itemBytes each, checked against the bytes left.
    std::size_t Count(std::size_t itemBytes, std::string_view what);

    [[noreturn]] void Fail(std::size_t offset, const std::string& problem) const;
    [[noreturn]] void Fail(const std::string& problem) const { Fail(offset_, problem); }

private:
    std::uint32_t StringLength();

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::string record_ = "start";
};

} // namespace engine::nrbf
