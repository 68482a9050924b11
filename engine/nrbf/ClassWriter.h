#pragma once
// Encodes one class instance the way the .NET binary formatter lays it out: header, one library
// record, the class record with member names and types in the order they were added, primitive
// values and strings inline, arrays as member references with the array records after the class,
// then the end-of-message record. Object ids are numbered in the order the formatter numbers them.
//
// The writer keeps pointers to the values it is given (a picture is copied once, into the output),
// so they must outlive Finish().
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/nrbf/ClassObject.h"

namespace engine::nrbf {

class ClassWriter {
public:
    ClassWriter(std::string_view className, std::string_view library);

    void Boolean(std::string_view name, bool value);
    void Int32(std::string_view name, std::int32_t value);
    // A null pointer writes a null member.
    void String(std::string_view name, const std::string* value);
    void BooleanArray(std::string_view name, const nrbf::BooleanArray* value);
    void Int32Array(std::string_view name, const nrbf::Int32Array* value);
    void ByteArray(std::string_view name, const nrbf::ByteArray* value);

    std::vector<std::uint8_t> Finish() const;
    // Writes into `out` (replacing its content), reusing its storage.
    void Finish(std::vector<std::uint8_t>& out) const;

private:
    using Data = std::variant<bool, std::int32_t, const std::string*, const nrbf::BooleanArray*,
                              const nrbf::Int32Array*, const nrbf::ByteArray*>;
    struct Entry {
        std::string_view name;
        MemberType type;
        Data data;
    };

    std::string className_;
    std::string library_;
    std::vector<Entry> entries_;
};

// Encodes a decoded (or hand-built) class object with the same layout.
std::vector<std::uint8_t> Encode(const ClassObject& object);

} // namespace engine::nrbf
