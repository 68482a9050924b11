/*
 * Appends records to one growing byte vector through chained calls, each of which returns the same
 * builder. A record method writes its leading code and then its fields through a few small writers
 * for single bytes, 32-bit integers and length-prefixed text. Order and consistency are left to
 * the caller, so a complete stream has to open with the header, give each class its member values
 * right after it, and close with the end record.
 */
#pragma once
// Lays out serialized streams byte by byte, straight from the published record layouts, so tests
// check the codec against the format rather than against itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class StreamBuilder {
public:
    // Member type codes and primitive codes as the format numbers them.
    static constexpr std::uint8_t kPrimitive = 0, kString = 1, kClass = 4, kPrimitiveArray = 7;
    static constexpr std::uint8_t kBoolean = 1, kByte = 2, kDouble = 6, kInt32 = 8;
    struct MemberSpec {
        std::string name;
        std::uint8_t binary;
        std::uint8_t primitive = 0; // for primitives and primitive arrays
    };

    StreamBuilder& U8(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    // Writes the lowest byte first, so 258 becomes 02 01 00 00. The cast to unsigned makes -1 come
    // out as four FF bytes.
    StreamBuilder& I32(std::int32_t v) {
        for (int s = 0; s < 32; s += 8)
            U8(std::uint8_t(std::uint32_t(v) >> s));
        return *this;
    }
    // Seven bits go out per byte, lowest group first, with the top bit set while more follow. For
    // 300 the loop writes AC, leaves 2, and the last line writes 02. Zero skips the loop and still
    // yields one byte.
    StreamBuilder& Length(std::uint32_t length) {
        while (length >= 0x80) {
            U8(std::uint8_t(length | 0x80));
            length >>= 7;
        }
        return U8(std::uint8_t(length));
    }
    // The prefix counts bytes, not characters, so non-ASCII UTF-8 text has a larger prefix than
    // its letter count.
    StreamBuilder& Str(std::string_view text) {
        Length(std::uint32_t(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    // ClassWithMembersAndTypes up to and including the library id; the member values follow.
    StreamBuilder& Class(std::int32_t id, std::string_view name, const std::vector<MemberSpec>& members,
                         std::int32_t libraryId, std::uint8_t kind = 5) {
        U8(kind).I32(id).Str(name).I32(std::int32_t(members.size()));
        // Three separate passes, because the layout groups all names, then all type codes, then
        // the extra primitive codes. A single loop over the members would interleave them.
        for (auto& m : members)
            Str(m.name);
        for (auto& m : members)
            U8(m.binary);
        for (auto& m : members)
            if (m.binary == kPrimitive || m.binary == kPrimitiveArray) U8(m.primitive);
        // Only kind 5 ends with a library id; for another kind the argument is ignored.
        if (kind == 5) I32(libraryId);
        return *this;
    }
    StreamBuilder& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Str(text); }
    StreamBuilder& Reference(std::int32_t id) { return U8(9).I32(id); }
    StreamBuilder& Null() { return U8(10); }
    StreamBuilder& NullMultiple(std::int32_t count) { return U8(14).I32(count); }
    // The count is a single byte here, so runs above 255 need the 32-bit form.
    StreamBuilder& NullMultiple256(std::uint8_t count) { return U8(13).U8(count); }
    StreamBuilder& ArrayHead(std::int32_t id, std::int32_t length, std::uint8_t element) {
        return U8(15).I32(id).I32(length).U8(element);
    }
    StreamBuilder& Bools(std::int32_t id, const std::vector<bool>& values) {
        ArrayHead(id, std::int32_t(values.size()), kBoolean);
        for (bool v : values)
            U8(v ? 1 : 0);
        return *this;
    }
    StreamBuilder& Ints(std::int32_t id, const std::vector<std::int32_t>& values) {
        ArrayHead(id, std::int32_t(values.size()), kInt32);
        for (auto v : values)
            I32(v);
        return *this;
    }
    StreamBuilder& Bytes(std::int32_t id, const std::vector<std::uint8_t>& values) {
        ArrayHead(id, std::int32_t(values.size()), kByte);
        bytes.insert(bytes.end(), values.begin(), values.end());
        return *this;
    }
    StreamBuilder& End() { return U8(11); }

    std::vector<std::uint8_t> bytes;
};

} // namespace test
